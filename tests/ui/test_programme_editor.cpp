// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <string>

#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "ui/config/config_dialog.h"
#include "ui/teams/programme_editor.h"

using tarvolo::MeetingState;
using tarvolo::ui::FormClientSize;
using tarvolo::ui::frmProgEditor;
using tarvolo::ui::TwipX;
using tarvolo::ui::TwipY;

namespace {

const std::string kTeamFile = std::string(TARVOLO_TEST_DATA) + "/teams/programme_editor.tdb";

// A meeting loaded from a script's text as File > New Meeting loads it.
MeetingState Competition(const std::string& header) {
  MeetingState s;
  tarvolo::ResetForNewMeeting(s);
  const std::string script = "~Test Cup~\r\n" + header + "1: A1, B1, C1, D1\r\n";
  const tarvolo::LoadResult loaded = tarvolo::LoadCompetitionText(s, script);
  if (!loaded.ok) qFatal("script refused: %s", loaded.message.c_str());
  return s;
}

// The editor's client area is its written size at its factor, as wide as its boxes reach, with
// the menu and status bars as tall as their font needs (each bar's edges round on their own: a
// pixel either way).
bool HasEditorSize(QWidget& f, int widthTwips, int heightTwips) {
  const int barsExtra = f.findChild<QMenuBar*>()->height() + f.findChild<QStatusBar*>()->height() -
                        2 * TwipY(&f, 285);
  const int reach = f.findChild<QWidget*>("frmProgEditorClient")->childrenRect().right() + 1;
  const QSize expected =
      FormClientSize(&f, widthTwips, heightTwips).expandedTo(QSize(reach, 0)) + QSize(0, barsExtra);
  if (f.width() == expected.width() && std::abs(f.height() - expected.height()) <= 1) return true;
  qWarning() << "the editor is" << f.size() << "and should be" << expected;
  return false;
}

MeetingState FourTeamsOfSeven() {
  return Competition("NUMTEAMS=4\r\nNUMRIDERS=7\r\nMAXAVERAGE=12\r\n");
}

// The shipped league match: two teams of 7 with rider replacement and an extra row each.
MeetingState LeagueMatch() {
  MeetingState s;
  tarvolo::ResetForNewMeeting(s);
  const tarvolo::LoadResult loaded =
      tarvolo::LoadCompetition(s, std::string(TARVOLO_SOURCE_DIR) + "/data/Scripts/League.cfg");
  if (!loaded.ok) qFatal("League.cfg refused");
  return s;
}

MeetingState ScratchRacing() {
  MeetingState s;
  tarvolo::ResetForNewMeeting(s);
  s.Players[0] = 2;
  s.CompName = "Scratch Racing";
  return s;
}

template <class T>
T* Control(QWidget& form, const QString& name) {
  T* c = form.findChild<T*>(name);
  if (!c) qFatal("frmProgEditor has no control %s", qPrintable(name));
  return c;
}

QLineEdit* Name(QWidget& f, int s) { return Control<QLineEdit>(f, QString("txtRdrName%1").arg(s)); }
QLineEdit* Avge(QWidget& f, int s) { return Control<QLineEdit>(f, QString("txtRdrAvge%1").arg(s)); }
QLabel* Label(QWidget& f, int s) { return Control<QLabel>(f, QString("lblRdr%1").arg(s)); }
QComboBox* Chooser(QWidget& f, int t) {
  return Control<QComboBox>(f, QString("cboTmName%1").arg(t));
}
QAction* Item(QWidget& f, const char* name) { return Control<QAction>(f, name); }
QString Panel(QWidget& f, int n) {
  return Control<QLabel>(f, QString("sbrProgEditPanel%1").arg(n))->text();
}

bool Show(QDialog& d) {
  d.show();
  d.activateWindow();
  return QTest::qWaitForWindowActive(&d);
}

// The user clicks into a box (its lost-focus handler of the box left runs first).
void FocusOn(QWidget* box) {
  box->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

// Selects the whole text of the focused box and types over it.
void TypeOver(QLineEdit* box, const QString& text) {
  FocusOn(box);
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(box, text);
  }
}

void TypeRider(QWidget& f, int s, const QString& name, const QString& avge) {
  TypeOver(Name(f, s), name);
  TypeOver(Avge(f, s), avge);
}

// Picks the chooser's entry with this text from its drop-down list, by mouse.
void PickTeam(QComboBox* chooser, const QString& team) {
  const int index = chooser->findText(team);
  if (index < 0) qFatal("no team %s", qPrintable(team));
  chooser->showPopup();
  QAbstractItemView* list = chooser->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QRect item = list->visualRect(chooser->model()->index(index, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  QApplication::processEvents();
}

// Answers the next message box with the button given and remembers its title and text.
void AnswerMessageBox(QMessageBox::StandardButton answer, QString* text, int tries = 200) {
  QTimer::singleShot(10, [answer, text, tries] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (tries == 0) qFatal("no message box");
      AnswerMessageBox(answer, text, tries - 1);
      return;
    }
    *text = box->windowTitle() + "|" + box->text();
    box->button(answer)->click();
  });
}

}  // namespace

class ProgrammeEditorTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { QApplication::clipboard()->clear(); }

  void fourTeamsOfSevenStandInTwoColumnsOfTheirSize() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QCOMPARE(f.windowTitle(), QString("Programme Editor : Test Cup"));
    QVERIFY(HasEditorSize(f, 6800, 6070));
    // Teams 1 and 2 on the left, 3 and 4 on the right; team 2's rows are slots 8..14.
    QCOMPARE(Chooser(f, 1)->pos(), QPoint(TwipX(&f, 90), TwipY(&f, 360)));
    QCOMPARE(Chooser(f, 3)->pos(), QPoint(TwipX(&f, 3395), TwipY(&f, 360)));
    QCOMPARE(Control<QLineEdit>(f, "txtTmPts3")->pos(),
             QPoint(TwipX(&f, 3395 + 2835), TwipY(&f, 360)));
    QCOMPARE(Chooser(f, 4)->x(), TwipX(&f, 3395));
    QCOMPARE(Chooser(f, 2)->x(), TwipX(&f, 90));
    QCOMPARE(Label(f, 8)->text(), QString("1:"));
    QCOMPARE(Label(f, 14)->text(), QString("7:"));
    QCOMPARE(Label(f, 8)->y(), Chooser(f, 2)->y() + TwipY(&f, 315));
    QCOMPARE(Name(f, 8)->x(), TwipX(&f, 90 + 375));
    QCOMPARE(Avge(f, 8)->x(), TwipX(&f, 90 + 2655));
    QVERIFY(Name(f, 28)->isVisible());
    QVERIFY(!f.findChild<QLineEdit*>("txtRdrName29"));
    // A row's average box waits for its rider's name.
    QVERIFY(!Avge(f, 1)->isEnabled());
    // Date, venue and title on one line.
    QCOMPARE(Control<QLineEdit>(f, "txtTitle")->pos(), QPoint(TwipX(&f, 3360), 0));
    QVERIFY(!Item(f, "mnuMStart")->isEnabled());
    QCOMPARE(s.MtgState, 0);
    // The chooser lists the suiting teams sorted, each leading back to its team-list number.
    QTRY_COMPARE(Chooser(f, 1)->count(), 2);
    QCOMPARE(Chooser(f, 1)->itemText(0), QString("ALPHA FIVE"));
    QCOMPARE(Chooser(f, 1)->itemData(0).toInt(), 1);
    QCOMPARE(Chooser(f, 4)->itemText(1), QString("ZETA SEVEN"));
    QCOMPARE(Chooser(f, 4)->itemData(1).toInt(), 0);
    QCOMPARE(Chooser(f, 1)->currentText(), QString());
  }

  // The empty heading boxes say what goes in them.
  void theHeadingBoxesCarryPlaceholders() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QCOMPARE(Control<QLineEdit>(f, "txtDate")->placeholderText(), QString("Date"));
    QCOMPARE(Control<QLineEdit>(f, "txtVenue")->placeholderText(), QString("Venue"));
    QCOMPARE(Control<QLineEdit>(f, "txtTitle")->placeholderText(), QString("Title of the meeting"));
    for (int t = 1; t <= 4; ++t)
      QCOMPARE(Chooser(f, t)->lineEdit()->placeholderText(), QString("Team name, or pick a team"));
  }

  void oneGroupKeepsItsReservesAtItsEndInOneColumn() {
    MeetingState s = Competition("NUMRIDERS=18\r\nRESERVES=2\r\nMAXAVERAGE=12\r\n");
    s.DefPlayers[1] = 0;
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QCOMPARE(f.windowTitle(), QString("Programme Editor"));
    QVERIFY(HasEditorSize(f, 3405, 18 * 285 + 1660));
    QCOMPARE(Label(f, 1)->pos(), QPoint(TwipX(&f, 90), TwipY(&f, 645)));
    QCOMPARE(Label(f, 16)->text(), QString("16:"));
    const QColor grey(128, 128, 128);
    for (int slot : {17, 18}) {
      QCOMPARE(Label(f, slot)->text(), QString("R:"));
      QCOMPARE(Label(f, slot)->palette().color(QPalette::Window), grey);
    }
    QVERIFY(Label(f, 16)->palette().color(QPalette::Window) != grey);
    QVERIFY(!Chooser(f, 1)->isVisible());
    // An individual meeting: Interactive instead of Players and Home Advantage.
    QVERIFY(!Item(f, "mnuOPlayers")->isVisible());
    QVERIFY(!Item(f, "mnuOHomeAdv")->isVisible());
    QVERIFY(Item(f, "mnuOInteractive")->isVisible());
    QVERIFY(!Item(f, "mnuOInteractive")->isChecked());
    QTest::keyClick(Name(f, 1), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(Item(f, "mnuOInteractive")->isChecked());
    for (int t = 0; t <= 9; ++t) QCOMPARE(s.Players[static_cast<size_t>(t)], int16_t{1});
  }

  void severalGroupsHaveHeadingsAndAReserveBlock() {
    MeetingState s;
    tarvolo::ResetForNewMeeting(s);
    s.NumTeams = 1;
    s.NumGroups = 3;
    s.ProgGroups = 3;
    s.NumRiders = 4;
    s.NumReserves = 2;
    s.ResPlacings = 2;
    s.GroupTitle[1] = "Heat Winners";
    s.GroupTitle[2] = "";
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QCOMPARE(Control<QLabel>(f, "lblGrpName1")->text(), QString("Heat Winners"));
    QCOMPARE(Control<QLabel>(f, "lblGrpName2")->text(), QString("GROUP 2"));
    QCOMPARE(Control<QLabel>(f, "lblGrpName3")->x(), TwipX(&f, 3395));
    // The reserves stand in the right column under group C.
    for (int slot : {13, 14}) {
      QCOMPARE(Label(f, slot)->text(), QString("R:"));
      QCOMPARE(Label(f, slot)->x(), TwipX(&f, 3395));
      QVERIFY(Label(f, slot)->y() > Label(f, 12)->y());
    }
    QVERIFY(HasEditorSize(f, 6800, 2 * (4 * 285 + 360) + 1300));
  }

  void menusCarryTheirCaptionsAndShortcuts() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    const struct {
      const char* item;
      const char* caption;
      QKeySequence key;
    } items[] = {
        {"mnuMStart", "&Start Racing   ", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"mnuMClose", "&Close", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"mnuECut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuECopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuEPaste", "&Paste      ", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuEUp", "&Up", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"mnuEDown", "&Down", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"mnuORegulations", "&Regulations...", QKeySequence(Qt::Key_F2)},
        {"mnuOStartGrid", "&Starting Grid...", QKeySequence(Qt::Key_F3)},
        {"mnuOPlayers", "&Players...", QKeySequence(Qt::Key_F4)},
        {"mnuOHomeAdv", "&Home Advantage   ", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuOInteractive", "&Interactive", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"mnuHProgEdit", "&Programme Editor", QKeySequence()},
        {"mnuHTopics", "&Help Topics", QKeySequence()},
        {"mnuHAbout", "About...", QKeySequence()},
    };
    for (const auto& item : items) {
      QCOMPARE(Item(f, item.item)->text(), QString(item.caption));
      QCOMPARE(Item(f, item.item)->shortcut(), item.key);
    }
    // A team meeting offers Players and Home Advantage, not Interactive.
    QVERIFY(Item(f, "mnuOPlayers")->isVisible());
    QVERIFY(Item(f, "mnuOHomeAdv")->isVisible());
    QVERIFY(!Item(f, "mnuOInteractive")->isVisible());
    QVERIFY(!Item(f, "mnuEUp")->isEnabled() && !Item(f, "mnuECut")->isEnabled());
    Item(f, "mnuOHomeAdv")->trigger();
    QCOMPARE(s.HomeAdv, 1);
    QVERIFY(Item(f, "mnuOHomeAdv")->isChecked());
    Item(f, "mnuOHomeAdv")->trigger();
    QCOMPARE(s.HomeAdv, 0);
  }

  // Start Racing names what would race heats of nobody; "Go back" keeps the editor open,
  // "Start anyway" starts.
  void startRacingNamesAnIncompleteProgramme() {
    MeetingState s = Competition("NUMTEAMS=2\r\nNUMRIDERS=2\r\nHeat 1: A1, B1, A2, B2\r\n");
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    TypeOver(Name(f, 1), "ann able");
    TypeOver(Name(f, 3), "cid cole");
    TypeOver(Name(f, 4), "dan dale");
    FocusOn(Name(f, 2));
    QVERIFY(Item(f, "mnuMStart")->isEnabled());
    QString asked;
    AnswerMessageBox(QMessageBox::No, &asked);
    Item(f, "mnuMStart")->trigger();
    QCOMPARE(asked, QString("Tarvolo|The programme is not complete:\n\nTeam A has no name.\n"
                            "Team A: rider 2 rides in the heats but has no name.\n"
                            "Team B has no name."));
    QVERIFY(f.isVisible());
    QVERIFY(s.MtgState != tarvolo::kStartRacing);
    AnswerMessageBox(QMessageBox::Yes, &asked);
    Item(f, "mnuMStart")->trigger();
    QCOMPARE(f.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(s.MtgState, static_cast<int16_t>(tarvolo::kStartRacing));
  }

  void averagesAreTypedInTheCompetitionsScaleAndRefusedOnesKeepTheFocus() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    TypeOver(Name(f, 1), "ann van able");
    QCOMPARE(Name(f, 1)->text(), QString("Ann Van Able"));
    QCOMPARE(s.RiderName[1], std::string("Ann Van Able"));
    QVERIFY(Avge(f, 1)->isEnabled());

    TypeOver(Avge(f, 1), "8x.5,");  // letters and commas are refused as they are typed
    QCOMPARE(Avge(f, 1)->text(), QString("8.5"));
    QCOMPARE(Panel(f, 1), QString("Rider average (0; 2.00-12.00)"));
    FocusOn(Name(f, 2));
    QCOMPARE(Avge(f, 1)->text(), QString("08.50"));
    QVERIFY(qAbs(s.RiderAvge[1] - 0.70833f) < 1e-5f);
    QCOMPARE(Panel(f, 1), QString("Rider name (max 24 chars)"));
    QVERIFY(Item(f, "mnuMStart")->isEnabled());

    // Back in the box it shows for editing; too low an average cannot be left.
    FocusOn(Avge(f, 1));
    QCOMPARE(Avge(f, 1)->text(), QString("8.5"));
    TypeOver(Avge(f, 1), "1.9");
    QVERIFY(!Item(f, "mnuMStart")->isEnabled());
    QVERIFY(!Item(f, "mnuORegulations")->isEnabled());
    QVERIFY(!Item(f, "mnuOStartGrid")->isEnabled());
    QVERIFY(!Item(f, "mnuOPlayers")->isEnabled());
    FocusOn(Name(f, 2));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Avge(f, 1)));
    QCOMPARE(Avge(f, 1)->text(), QString("1.9"));
    QVERIFY(!Item(f, "mnuMStart")->isEnabled());

    // Removing it lets the user go on.
    TypeOver(Avge(f, 1), "");
    FocusOn(Name(f, 2));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Name(f, 2)));
    QCOMPARE(s.RiderAvge[1], 0.0f);
    QVERIFY(Item(f, "mnuMStart")->isEnabled());
    QVERIFY(Item(f, "mnuOPlayers")->isEnabled());

    // Nor by clicking into another rider's allowed average: the focus comes back and the
    // commands stay blocked.
    TypeRider(f, 2, "bob", "6");
    FocusOn(Name(f, 3));
    FocusOn(Avge(f, 1));
    TypeOver(Avge(f, 1), "1.9");
    FocusOn(Avge(f, 2));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Avge(f, 1)));
    QCOMPARE(Avge(f, 2)->text(), QString("06.00"));
    QVERIFY(!Item(f, "mnuMStart")->isEnabled());
    QVERIFY(!Item(f, "mnuOPlayers")->isEnabled());
  }

  void anAsteriskMarksRiderReplacementAndBringsInTheExtraRow() {
    MeetingState s = LeagueMatch();
    // Seven riders and the extra row: slots 8 and 16 are the extra rows.
    QCOMPARE(s.RRExtraSlot, int16_t{1});
    QCOMPARE(s.NumRiders, int16_t{8});
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QCOMPARE(Panel(f, 2), QString("R/R"));
    QVERIFY(!Name(f, 8)->isEnabled());  // team 1's extra row
    QVERIFY(!Label(f, 8)->isEnabled());
    // Riders 6 and 7 are the team's reserves, on grey.
    const QColor grey(128, 128, 128);
    for (int slot = 1; slot <= 8; ++slot) {
      QCOMPARE(Label(f, slot)->palette().color(QPalette::Window) == grey, slot == 6 || slot == 7);
    }
    TypeRider(f, 3, "cid cole", "7.5*");
    QVERIFY(Control<QLabel>(f, "sbrProgEditPanel2")->isEnabled());
    QCOMPARE(s.TeamRR[1][1], int16_t{3});
    QVERIFY(Name(f, 8)->isEnabled());
    FocusOn(Name(f, 8));
    QCOMPARE(Avge(f, 3)->text(), QString("R/R"));
    QVERIFY(qAbs(s.RiderAvge[3] - 7.5f / 12) < 1e-5f);
    QVERIFY(!Control<QLabel>(f, "sbrProgEditPanel2")->isEnabled());

    QTest::keyClicks(Name(f, 8), "ed extra");
    QCOMPARE(s.RiderName[8], std::string("Ed Extra"));

    // One marked rider a team: another asterisk of team 1 is refused, team 2 takes one.
    TypeRider(f, 2, "bob bell", "6*");
    QCOMPARE(Avge(f, 2)->text(), QString("6"));
    TypeRider(f, 9, "hal hart", "6*");
    QCOMPARE(Avge(f, 9)->text(), QString("6*"));
    QCOMPARE(s.TeamRR[2][1], int16_t{9});

    // Taking the mark off puts the extra row out of use; its boxes keep their texts.
    FocusOn(Avge(f, 3));
    QCOMPARE(Avge(f, 3)->text(), QString("7.5*"));
    QTest::keyClick(Avge(f, 3), Qt::Key_Backspace);
    FocusOn(Name(f, 1));
    QCOMPARE(Avge(f, 3)->text(), QString("07.50"));
    QCOMPARE(s.TeamRR[1][1], int16_t{0});
    QVERIFY(!Name(f, 8)->isEnabled());
    QCOMPARE(Name(f, 8)->text(), QString("Ed Extra"));
    QCOMPARE(s.RiderName[8], std::string());
  }

  void pickingATeamFillsItsRowsAndEmptiesThoseBeyondItsRiders() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QTRY_COMPARE(Chooser(f, 2)->count(), 2);
    PickTeam(Chooser(f, 2), "ZETA SEVEN");
    QCOMPARE(s.GroupTitle[2], std::string("ZETA SEVEN"));
    QCOMPARE(Name(f, 14)->text(), QString("Zane Gray"));
    QCOMPARE(Avge(f, 8)->text(), QString("09.00"));
    QCOMPARE(s.RiderName[13], std::string("Zola Finch"));

    PickTeam(Chooser(f, 2), "ALPHA FIVE");
    QCOMPARE(s.GroupTitle[2], std::string("ALPHA FIVE"));
    QCOMPARE(Name(f, 8)->text(), QString("Ann Able"));
    QVERIFY(qAbs(s.RiderAvge[8] - 10.2f / 12) < 1e-5f);
    QCOMPARE(Avge(f, 12)->text(), QString("04.80"));
    for (int slot : {13, 14}) {
      QCOMPARE(Name(f, slot)->text(), QString());
      QCOMPARE(Avge(f, slot)->text(), QString());
      QCOMPARE(s.RiderName[slot], std::string());
      QCOMPARE(s.RiderAvge[slot], 0.0f);
    }
    // Team 1's chooser was left alone: it shows nothing and the script's title stays.
    QCOMPARE(Chooser(f, 1)->currentText(), QString());
    QCOMPARE(s.GroupTitle[1], FourTeamsOfSeven().GroupTitle[1]);

    // A typed team name is upper case and refuses the database's separators.
    FocusOn(Chooser(f, 3));
    QTest::keyClicks(Chooser(f, 3), "new, team*");
    QCOMPARE(Chooser(f, 3)->currentText(), QString("NEW TEAM"));
    QCOMPARE(s.GroupTitle[3], std::string("NEW TEAM"));
    QCOMPARE(Panel(f, 1), QString("Team name (max 32 chars)"));
    TypeOver(Control<QLineEdit>(f, "txtTmPts3"), "0x12");
    QCOMPARE(s.TeamExtraPts[3], int16_t{12});
    FocusOn(Name(f, 1));
    QCOMPARE(Control<QLineEdit>(f, "txtTmPts3")->text(), QString("12"));
  }

  void scratchRacingPacksTheNamedRowsOnStart() {
    MeetingState s = ScratchRacing();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QCOMPARE(f.windowTitle(), QString("Programme Editor : Scratch Racing"));
    QVERIFY(HasEditorSize(f, 6800, 7075));
    QCOMPARE(Label(f, 21)->pos(), QPoint(TwipX(&f, 3395), TwipY(&f, 360)));
    QCOMPARE(Label(f, 1)->pos(), QPoint(TwipX(&f, 90), TwipY(&f, 360)));
    QVERIFY(Item(f, "mnuOStartGrid")->isVisible());
    for (const char* hidden :
         {"mnuORegulations", "mnuOPlayers", "mnuOSep", "mnuOHomeAdv", "mnuOInteractive"}) {
      QVERIFY2(!Item(f, hidden)->isVisible(), hidden);
    }
    TypeRider(f, 2, "bob", "6");
    TypeRider(f, 5, "eve", "9");
    TypeOver(Name(f, 9), "ian");
    QTest::keyClick(Name(f, 9), Qt::Key_R, Qt::ControlModifier);  // Start Racing
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(!f.isVisible());
    QCOMPARE(s.MtgState, -1);
    QCOMPARE(s.NumRiders, int16_t{3});
    QCOMPARE(s.RiderName[1], std::string("Bob"));
    QCOMPARE(s.RiderName[2], std::string("Eve"));
    QCOMPARE(s.RiderName[3], std::string("Ian"));
    QCOMPARE(s.RiderAvge[2], 0.75f);
    QCOMPARE(s.RiderName[5], std::string());
    QCOMPARE(s.RiderName[9], std::string());
  }

  void theDateIsNormalisedAndAnImpossibleOneIsRefused() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QLineEdit* date = Control<QLineEdit>(f, "txtDate");
    TypeOver(date, "3-4-98x");
    QCOMPARE(date->text(), QString("3-4-98"));
    QCOMPARE(Panel(f, 1), QString("Date (dd/mm/yyyy)"));
    FocusOn(Control<QLineEdit>(f, "txtVenue"));
    QCOMPARE(date->text(), QString("03/04/1998"));
    QCOMPARE(s.MtgDate, std::string("03/04/1998"));
    QVERIFY(Item(f, "mnuMStart")->isEnabled());

    // The day after the calendar's last one.
    TypeOver(date, "32/12/9999");
    QVERIFY(!Item(f, "mnuMStart")->isEnabled());
    FocusOn(Control<QLineEdit>(f, "txtVenue"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(date));
    TypeOver(date, "31.12.2026");
    FocusOn(Control<QLineEdit>(f, "txtVenue"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Control<QLineEdit>(f, "txtVenue")));
    QCOMPARE(s.MtgDate, std::string("31/12/2026"));
    QVERIFY(Item(f, "mnuMStart")->isEnabled());

    QTest::keyClicks(Control<QLineEdit>(f, "txtVenue"), "town park, north*");
    QCOMPARE(s.MtgVenue, std::string("Town Park North"));
  }

  void upAndDownSwapRidersWithinTheirTeam() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    TypeRider(f, 1, "ann", "9");
    TypeRider(f, 2, "bob", "6");
    FocusOn(Name(f, 1));
    QMenu* edit = Control<QMenu>(f, "mnuEdit");
    emit edit->aboutToShow();
    QVERIFY(!Item(f, "mnuEUp")->isEnabled());
    QVERIFY(Item(f, "mnuEDown")->isEnabled());
    QTest::keyClick(Name(f, 1), Qt::Key_D, Qt::ControlModifier);  // Down
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Name(f, 2)));
    QCOMPARE(s.RiderName[1], std::string("Bob"));
    QCOMPARE(s.RiderName[2], std::string("Ann"));
    QCOMPARE(s.RiderAvge[2], 0.75f);
    QCOMPARE(Avge(f, 1)->text(), QString("06.00"));
    // The team's last row moves no further down.
    FocusOn(Name(f, 7));
    emit edit->aboutToShow();
    QVERIFY(!Item(f, "mnuEDown")->isEnabled());
  }

  void pasteKeepsTheSeparatorsOutOfNames() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QApplication::clipboard()->setText("Ann, Able*");
    FocusOn(Name(f, 1));
    QTest::keySequence(Name(f, 1), QKeySequence::Paste);
    QCOMPARE(s.RiderName[1], std::string("Ann Able"));
  }

  // Run under X11 as its own test: the offscreen platform has no selection to paste.
  void middleClickPasteKeepsTheSeparatorsOut() {
    if (!QApplication::clipboard()->supportsSelection()) QSKIP("no X11 selection here");
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QApplication::clipboard()->setText("Ann, Able*", QClipboard::Selection);
    FocusOn(Name(f, 1));
    QTest::mouseClick(Name(f, 1), Qt::MiddleButton);
    QCOMPARE(Name(f, 1)->text(), QString("Ann Able"));
    QCOMPARE(s.RiderName[1], std::string("Ann Able"));
  }

  void supportRowsFollowTheGroupsAndStartAtOnce() {
    MeetingState s = FourTeamsOfSeven();
    s.SupportFlag = 1;
    s.SupportRiders = 3;
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    QVERIFY(!Control<QLineEdit>(f, "txtDate")->isVisible());
    for (int slot : {29, 30, 31}) QCOMPARE(Label(f, slot)->text(), QString("AR:"));
    QVERIFY(!f.findChild<QLineEdit*>("txtRdrName32"));
    QVERIFY(!Label(f, 1)->isVisible());
    QVERIFY(Item(f, "mnuMStart")->isEnabled());
    QVERIFY(Item(f, "mnuOInteractive")->isVisible());
    QVERIFY(!Item(f, "mnuORegulations")->isVisible());
    QVERIFY(HasEditorSize(f, 3405, 3 * 285 + 1015));
    TypeRider(f, 30, "sam spare", "5");
    QCOMPARE(s.RiderName[30], std::string("Sam Spare"));
    QCOMPARE(Panel(f, 2), QString());
  }

  void closingAsksBeforeEntriesAreLost() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    TypeOver(Name(f, 1), "ann");
    QString asked;
    AnswerMessageBox(QMessageBox::Cancel, &asked);
    Item(f, "mnuMClose")->trigger();
    QCOMPARE(asked, QString("Programme Editor|Close Programme Editor\nand lose all entries?"));
    QVERIFY(f.isVisible());
    QCOMPARE(Name(f, 1)->text(), QString("Ann"));

    AnswerMessageBox(QMessageBox::Ok, &asked);
    f.close();
    QVERIFY(!f.isVisible());
    QCOMPARE(f.result(), int(QDialog::Rejected));
    QCOMPARE(s.MtgState, 0);
    QCOMPARE(s.RiderName[1], std::string("Ann"));  // entries already written stay
  }

  void optionsOpenTheRegulationsDialogOnTheMeeting() {
    MeetingState s = FourTeamsOfSeven();
    s.ResUse = 0;
    frmProgEditor f(s, kTeamFile);
    QVERIFY(Show(f));
    bool answered = false;
    QTimer::singleShot(50, [&answered] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || dialog->objectName() != "frmRegulations") qFatal("no Regulations dialog");
      Control<QCheckBox>(*dialog, "chkResUse1")->setChecked(false);
      Control<QPushButton>(*dialog, "cmdOK")->click();
      answered = true;
    });
    QTest::keyClick(Name(f, 1), Qt::Key_F2);
    QVERIFY(answered);
    QCOMPARE(s.ResUse, int16_t{6});
    QVERIFY(f.isVisible());
  }

  void helpTopicComesFromTheHook() {
    MeetingState s = FourTeamsOfSeven();
    int topic = 0;
    tarvolo::ui::ProgrammeEditorHooks hooks;
    hooks.help = [&topic](QWidget*, int t) { topic = t; };
    frmProgEditor f(s, kTeamFile, hooks);
    QVERIFY(Show(f));
    Item(f, "mnuHProgEdit")->trigger();
    QCOMPARE(topic, 50);
    topic = 0;
    QTest::keyClick(Name(f, 1), Qt::Key_F1);
    QCOMPARE(topic, 50);
  }

  void aMissingTeamDatabaseIsReportedAndTheEditorStaysUsable() {
    MeetingState s = FourTeamsOfSeven();
    frmProgEditor f(s, std::string(TARVOLO_TEST_DATA) + "/teams/no_such_file.tdb");
    QString asked;
    AnswerMessageBox(QMessageBox::Ok, &asked);
    QVERIFY(Show(f));
    QTRY_COMPARE(asked, QString("Programme Editor|Team Database not found"));
    QCOMPARE(Chooser(f, 1)->count(), 0);
    TypeOver(Name(f, 1), "ann");
    QCOMPARE(s.RiderName[1], std::string("Ann"));
  }
};

QTEST_MAIN(ProgrammeEditorTest)
#include "test_programme_editor.moc"
