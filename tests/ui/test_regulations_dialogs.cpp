// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/config/players_dialog.h"
#include "ui/config/regulations_dialog.h"
#include "ui/config/start_grid_dialog.h"

using tarvolo::MeetingState;
using tarvolo::ui::FormClientSize;
using tarvolo::ui::frmPlayers;
using tarvolo::ui::frmRegulations;
using tarvolo::ui::frmStartGrid;
using tarvolo::ui::TwipGeometry;
using tarvolo::ui::TwipX;
using tarvolo::ui::TwipY;

namespace {

// Gives NumTeams, NumGroups and ProgGroups the same count, so Teams(6) means six teams in six
// groups with NumRiders 7. The fields are int16_t, so the counts have to fit in 16 bits. Fields
// not set here keep the values MeetingState starts with.
MeetingState Teams(int numTeams, int numRiders = 7) {
  MeetingState s;
  s.NumTeams = static_cast<int16_t>(numTeams);
  s.NumGroups = static_cast<int16_t>(numTeams);
  s.ProgGroups = static_cast<int16_t>(numTeams);
  s.NumRiders = static_cast<int16_t>(numRiders);
  return s;
}

// An individual meeting is a single team holding the whole field: Individual(16, 2) is one team
// with NumRiders 16 and NumReserves 2.
MeetingState Individual(int numRiders, int numReserves) {
  MeetingState s = Teams(1, numRiders);
  s.NumReserves = static_cast<int16_t>(numReserves);
  return s;
}

// Searches the dialog's children at all depths for this type and object name. Hidden controls are
// found too, which lets the tests ask whether they are visible. A wrong name or a wrong type ends
// the whole program through qFatal, so callers use the result without a null check.
template <class T>
T* Control(QWidget& dialog, const QString& name) {
  T* c = dialog.findChild<T*>(name);
  if (!c) qFatal("%s has no control %s", qPrintable(dialog.objectName()), qPrintable(name));
  return c;
}

QCheckBox* Check(QWidget& d, const char* name) { return Control<QCheckBox>(d, name); }
QLineEdit* Box(QWidget& d, const char* name) { return Control<QLineEdit>(d, name); }
QGroupBox* Frame(QWidget& d, const QString& name) { return Control<QGroupBox>(d, name); }
// Sends real mouse events to the button, so its own event handling runs as it would for a user.
// The tests show the dialog first.
void Click(QWidget& d, const char* button) {
  QTest::mouseClick(Control<QPushButton>(d, button), Qt::LeftButton);
}

// Shows the dialog without exec(), so the test keeps control and can read the state after OK or
// Cancel. Waiting for activation matters because the tests move the keyboard focus, which needs an
// active window; callers verify the result, as false means the wait timed out.
bool Show(QDialog& d) {
  d.show();
  d.activateWindow();
  return QTest::qWaitForWindowActive(&d);
}

// Ticks or clears a check box, or selects an option, as a click on it does.
void Toggle(QAbstractButton* button) {
  // Clicks 6 pixels from the left edge at mid height, on the tick or option mark. The default
  // point is the widget's centre, which can lie beyond a short label, where a click has no effect.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Types into a box and leaves it for the next control.
void TypeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
  box->setFocus(Qt::MouseFocusReason);
  // Selecting everything before Backspace empties the box, so the text replaces what was there and
  // an empty text leaves the box blank.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  // Moving the focus makes the box lose it, and that is when the dialog corrects the number. The
  // next control therefore has to be another one that is visible and enabled.
  next->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

}  // namespace

// Each test builds its own MeetingState, opens a dialog on it, works the controls and reads the
// state back after OK or Cancel. The dialog writes into the state it was given, so the state is
// declared first and outlives it. No state is shared between tests, so their order does not
// matter.
class RegulationsDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void reserveUsageBoxesShowAndKeepTheirValue() {
    // Three boxes give eight combinations, 0 to 7. For each one the ticks must match ResUseBoxes,
    // whose entries 1 to 3 belong to the boxes, and an untouched dialog must write the same number
    // back on OK.
    for (int resUse = 0; resUse <= 7; ++resUse) {
      MeetingState s = Individual(16, 0);
      s.ResUse = static_cast<int16_t>(resUse);
      frmRegulations d(s);
      const std::array<bool, 4> ticks = tarvolo::ResUseBoxes(resUse);
      for (int i = 1; i <= 3; ++i) {
        QCOMPARE(Check(d, qPrintable(QString("chkResUse%1").arg(i)))->isChecked(),
                 ticks[static_cast<size_t>(i)]);
      }
      QVERIFY(Show(d));
      Click(d, "cmdOK");
      QCOMPARE(s.ResUse, static_cast<int16_t>(resUse));
    }
    // ResUse 5: injuries and starting offences.
    MeetingState s = Individual(16, 0);
    s.ResUse = 5;
    frmRegulations d(s);
    QVERIFY(Check(d, "chkResUse1")->isChecked());
    QVERIFY(!Check(d, "chkResUse2")->isChecked());
    QVERIFY(Check(d, "chkResUse3")->isChecked());
    QVERIFY(Show(d));
    // Box 3 counts 4, so clearing it takes ResUse from 5 to 1, which is box 1 alone.
    Toggle(Check(d, "chkResUse3"));  // injuries only
    Click(d, "cmdOK");
    QCOMPARE(s.ResUse, int16_t{1});
  }

  void onlyReserveUsageMakesTheCompactDialog() {
    MeetingState s = Individual(16, 0);
    frmRegulations d(s);
    QVERIFY(Show(d));
    QCOMPARE(d.windowTitle(), QString("Regulations"));
    // Expected sizes and positions are given in twips and converted for this dialog, so no pixel
    // numbers are fixed here. The three buttons stand in one column at 2025, 405 twips apart: 180,
    // 585, 990.
    QCOMPARE(d.size(), FormClientSize(&d, 3165, 1860));
    QCOMPARE(Control<QPushButton>(d, "cmdOK")->pos(), QPoint(TwipX(&d, 2025), TwipY(&d, 180)));
    QCOMPARE(Control<QPushButton>(d, "cmdCancel")->pos(), QPoint(TwipX(&d, 2025), TwipY(&d, 585)));
    QCOMPARE(Control<QPushButton>(d, "cmdHelp")->pos(), QPoint(TwipX(&d, 2025), TwipY(&d, 990)));
    QCOMPARE(Control<QPushButton>(d, "cmdHelp")->text(), QString("&Help"));
    QVERIFY(Control<QPushButton>(d, "cmdOK")->isDefault());
    QVERIFY(Frame(d, "fraResUse")->isVisible());
    // A child of an unshown dialog is never visible, so this check means something only after
    // Show. The frame's name is passed along to be printed on failure.
    for (const char* hidden : {"fraRunoffs", "fraTacSubs", "fraMisc", "fraSpclRaces"}) {
      QVERIFY2(!Frame(d, hidden)->isVisible(), hidden);
    }
  }

  void nineTeamsShowOnlyReserveUsageInTheDesignedSize() {
    MeetingState s = Teams(9);
    // Runoffs and TacSubUse hold values that are in use in the six-team test below; with nine
    // teams their frames must stay hidden all the same.
    s.Runoffs = 2;
    s.TacSubUse = 1;
    frmRegulations d(s);
    QVERIFY(Show(d));
    QCOMPARE(d.size(), FormClientSize(&d, 4050, 2835));
    for (const char* hidden : {"fraRunoffs", "fraTacSubs", "fraMisc", "fraSpclRaces"}) {
      QVERIFY2(!Frame(d, hidden)->isVisible(), hidden);
    }
    // The buttons in a row 900 twips above the bottom edge.
    QCOMPARE(Control<QPushButton>(d, "cmdOK")->y(), TwipY(&d, 2835 - 900));
    QCOMPARE(Control<QPushButton>(d, "cmdCancel")->y(), TwipY(&d, 2835 - 900));
    QVERIFY(Control<QPushButton>(d, "cmdOK")->x() < Control<QPushButton>(d, "cmdCancel")->x());
  }

  void threeTeamsHaveOneRunoffBox() {
    MeetingState s = Teams(3);
    // Runoffs 3 shows as a ticked box, and clearing it writes 1, so 1 is the stored value for no
    // runoff, not 0.
    s.Runoffs = 3;
    frmRegulations d(s);
    QVERIFY(Show(d));
    QVERIFY(Frame(d, "fraRunoffs")->isVisible());
    QCOMPARE(Frame(d, "fraRunoffs")->title(), QString("Runoff"));
    QCOMPARE(Check(d, "chkRunoff1")->text(), QString("I&f scores tied"));
    QVERIFY(Check(d, "chkRunoff1")->isChecked());
    QVERIFY(!Check(d, "chkRunoff2")->isVisible());
    QVERIFY(Frame(d, "fraMisc")->isVisible());
    QVERIFY(Box(d, "txtMinRides")->isVisible());
    QVERIFY(!Check(d, "chkBonusPts")->isVisible());  // no bonus points in this competition
    Toggle(Check(d, "chkRunoff1"));
    Click(d, "cmdOK");
    QCOMPARE(s.Runoffs, int16_t{1});
  }

  void numberBoxesAreCorrectedWhenTheyLoseTheFocus() {
    MeetingState s = Teams(6);
    s.Runoffs = 2;
    s.RunoffCheckPos = 4;
    s.TacSubUse = 1;
    s.TacSubPts = 6;
    frmRegulations d(s);
    QVERIFY(Show(d));
    QLineEdit* checkPos = Box(d, "txtCheckPos");
    QVERIFY(checkPos->isEnabled());
    QCOMPARE(checkPos->maxLength(), 1);
    // The control the focus moves to after typing. The rows that type into this box itself go to
    // checkPos instead, since a box cannot lose the focus to itself.
    QWidget* away = Box(d, "txtMinRides");
    // The rows run in order on one dialog. Places are held to 4 to 5, so 9 becomes 5 and 2 becomes
    // 4; the last place row leaves 5, which OK writes at the end. Minimum rides stop at 7, and a
    // blank box becomes 0.
    const struct {
      QLineEdit* box;
      const char* typed;
      const char* shown;
    } cases[] = {
        {checkPos, "9", "5"},  // six teams: at most the fifth place
        {checkPos, "2", "4"},
        {checkPos, "5", "5"},
        {Box(d, "txtMinRides"), "9", "7"},
        {Box(d, "txtMinRides"), "", "0"},
    };
    for (const auto& c : cases) {
      TypeAndLeave(c.box, c.typed, c.box == away ? static_cast<QWidget*>(checkPos) : away);
      QCOMPARE(c.box->text(), QString(c.shown));
    }
    // Tactical substitutes: ticking the box opens its points box.
    QLineEdit* tacEnable = Box(d, "txtTacEnable");
    // TacSubUse 1 means off: the box is clear and its points box closed, although TacSubPts
    // already holds 6.
    QVERIFY(!Check(d, "chkTacSubs")->isChecked());
    QVERIFY(!tacEnable->isEnabled());
    Toggle(Check(d, "chkTacSubs"));
    QVERIFY(tacEnable->isEnabled());
    // The points are held to 2 to 12, so 15 becomes 12 and 1 becomes 2.
    TypeAndLeave(tacEnable, "15", away);
    QCOMPARE(tacEnable->text(), QString("12"));
    TypeAndLeave(tacEnable, "1", away);
    QCOMPARE(tacEnable->text(), QString("2"));
    // Clearing the minor-position box closes its text box.
    Toggle(Check(d, "chkRunoff2"));
    QVERIFY(!checkPos->isEnabled());
    Click(d, "cmdOK");
    // Clearing the box put Runoffs back to 1, yet OK still writes the 5 held by the closed place
    // box. Ticking tactical substitutes took TacSubUse from 1 to 2.
    QCOMPARE(s.Runoffs, int16_t{1});
    QCOMPARE(s.RunoffCheckPos, int16_t{5});
    QCOMPARE(s.TacSubUse, int16_t{2});
    QCOMPARE(s.TacSubPts, int16_t{2});
    QCOMPARE(s.MinRides, int16_t{0});
  }

  void anIndividualMeetingOfSixteenTakesMinorPositionsFourToThirteen() {
    MeetingState s = Individual(16, 2);
    s.Runoffs = 4;
    frmRegulations d(s);
    QVERIFY(Show(d));
    QCOMPARE(Frame(d, "fraRunoffs")->title(), QString("Runoffs"));
    QCOMPARE(Check(d, "chkRunoff1")->text(), QString("Top &3 places"));
    QVERIFY(Check(d, "chkRunoff2")->isVisible() && Check(d, "chkRunoff2")->isChecked());
    QLineEdit* checkPos = Box(d, "txtCheckPos");
    // The minimum rides box is hidden in this meeting and cannot take the focus, so the Help
    // button takes it. Two digits fit here, and 14 comes down to 13.
    TypeAndLeave(checkPos, "14", Control<QPushButton>(d, "cmdHelp"));
    QCOMPARE(checkPos->text(), QString("13"));
    // Reserve placings: the only line of the Misc frame.
    QVERIFY(Frame(d, "fraMisc")->isVisible());
    QVERIFY(Check(d, "chkResPlacings")->isVisible());
    QVERIFY(!Box(d, "txtMinRides")->isVisible());
  }

  void okWritesReservePlacingsAndLeavesAbsentFeaturesAlone() {
    MeetingState s = Individual(16, 2);
    s.ResPlacings = 1;
    // Zero marks a feature the competition does not have. Its frame stays hidden, and OK must
    // leave the zero alone rather than write an option's number over it.
    s.SpclRaces = 0;
    s.BonusPts = 0;
    frmRegulations d(s);
    QVERIFY(Show(d));
    QVERIFY(!Frame(d, "fraSpclRaces")->isVisible());
    QVERIFY(!Check(d, "chkResPlacings")->isChecked());
    Click(d, "cmdOK");
    // An unticked box is written as 2, so OK changes the 1 the meeting came with even though
    // nothing was clicked.
    QCOMPARE(s.ResPlacings, int16_t{2});
    QCOMPARE(s.SpclRaces, int16_t{0});
    QCOMPARE(s.BonusPts, int16_t{0});

    MeetingState t = Individual(16, 0);
    // The stored number is the number of the chosen option, 1 or 2, and the frame takes its title
    // from the meeting.
    t.SpclRaces = 1;
    t.SpclRaceTitle = "Grand Final";
    frmRegulations special(t);
    QVERIFY(Show(special));
    QCOMPARE(Frame(special, "fraSpclRaces")->title(), QString("Grand Final"));
    QVERIFY(Control<QRadioButton>(special, "optSpclRaces1")->isChecked());
    Toggle(Control<QRadioButton>(special, "optSpclRaces2"));
    Click(special, "cmdOK");
    QCOMPARE(t.SpclRaces, int16_t{2});
  }

  void cancelChangesNothing() {
    MeetingState s = Teams(6);
    s.ResUse = 5;
    s.Runoffs = 4;
    s.RunoffCheckPos = 4;
    s.TacSubUse = 2;
    s.TacSubPts = 6;
    s.MinRides = 3;
    s.BonusPts = 2;
    s.ResPlacings = 1;
    // Copied before the dialog opens, so the comparison would also catch a dialog that writes
    // while its controls are being changed.
    const MeetingState before = s;
    frmRegulations d(s);
    QVERIFY(Show(d));
    Toggle(Check(d, "chkResUse2"));
    Toggle(Check(d, "chkRunoff1"));
    Toggle(Check(d, "chkTacSubs"));
    Toggle(Check(d, "chkBonusPts"));
    // Leaving the box runs its correction as well, which must not reach the meeting before OK.
    TypeAndLeave(Box(d, "txtMinRides"), "6", Box(d, "txtCheckPos"));
    Click(d, "cmdCancel");
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(s.ResUse, before.ResUse);
    QCOMPARE(s.Runoffs, before.Runoffs);
    QCOMPARE(s.TacSubUse, before.TacSubUse);
    QCOMPARE(s.TacSubPts, before.TacSubPts);
    QCOMPARE(s.MinRides, before.MinRides);
    QCOMPARE(s.BonusPts, before.BonusPts);
    QCOMPARE(s.ResPlacings, before.ResPlacings);
    QCOMPARE(s.RunoffCheckPos, before.RunoffCheckPos);
  }

  void startingGridSelectsAndWritesItsOption() {
    MeetingState s;
    s.StartGrid = 2;
    frmStartGrid d(s);
    QVERIFY(Show(d));
    QCOMPARE(d.windowTitle(), QString("Starting Grid"));
    QVERIFY(Control<QRadioButton>(d, "optStartGrid2")->isChecked());
    QCOMPARE(Control<QRadioButton>(d, "optStartGrid1")->text(), QString("Favour &Inside"));
    Toggle(Control<QRadioButton>(d, "optStartGrid3"));
    Click(d, "cmdCancel");
    QCOMPARE(s.StartGrid, int16_t{2});

    // The first dialog is closed, so a second one is opened on the same state, which still holds
    // 2. Only this one ends in OK and writes 3.
    frmStartGrid again(s);
    QVERIFY(Show(again));
    Toggle(Control<QRadioButton>(again, "optStartGrid3"));
    Click(again, "cmdOK");
    QCOMPARE(s.StartGrid, int16_t{3});
  }

  void playersMarksTheTeamsTheUserManages() {
    MeetingState s = Teams(4);
    // Players is indexed by team number. Team t has two options: 2t - 1 for the computer and 2t
    // for the player, so team 1 has options 1 and 2, and team 3 has 5 and 6.
    s.Players[1] = 1;
    frmPlayers d(s);
    QVERIFY(Show(d));
    QCOMPARE(d.windowTitle(), QString("Players"));
    // All nine frames exist whatever the meeting; four teams show the first four.
    for (int t = 1; t <= 9; ++t) {
      QCOMPARE(Frame(d, QString("fraPlayers%1").arg(t))->isVisible(), t <= 4);
    }
    QCOMPARE(Frame(d, "fraPlayers3")->title(), QString("Team 3:"));
    // The size is first checked against plain numbers and then used for the frame on screen, so a
    // wrong size from LoadPlayers cannot pass by agreeing with itself.
    const tarvolo::TwipRect written = tarvolo::LoadPlayers(s).frames[3];
    QCOMPARE(QSize(written.width, written.height), QSize(1410, 780));
    QCOMPARE(Frame(d, "fraPlayers3")->geometry(), TwipGeometry(&d, written));
    QVERIFY(Control<QRadioButton>(d, "optPlayers2")->isChecked());  // team 1: player
    QVERIFY(Control<QRadioButton>(d, "optPlayers5")->isChecked());  // team 3: computer
    // Two columns of two.
    QCOMPARE(Frame(d, "fraPlayers2")->x(), Frame(d, "fraPlayers1")->x());
    QVERIFY(Frame(d, "fraPlayers3")->x() > Frame(d, "fraPlayers1")->x());
    Toggle(Control<QRadioButton>(d, "optPlayers1"));
    Toggle(Control<QRadioButton>(d, "optPlayers6"));
    Click(d, "cmdOK");
    // Team 1 went to the computer and team 3 to the player. Entry 0 belongs to no team and comes
    // out as 1 here.
    const std::array<int16_t, 5> expected{1, 0, 0, 1, 0};
    for (size_t t = 0; t < expected.size(); ++t) QCOMPARE(s.Players[t], expected[t]);

    frmPlayers cancelled(s);
    QVERIFY(Show(cancelled));
    Toggle(Control<QRadioButton>(cancelled, "optPlayers2"));
    Click(cancelled, "cmdCancel");
    QCOMPARE(s.Players[1], int16_t{0});
  }

  void helpButtonAndF1ShowTheDialogsTopic() {
    MeetingState s = Teams(4);
    int topic = 0;
    // The hook writes to the local topic by reference, so topic is declared before the dialogs
    // that keep the hook.
    auto hook = [&topic](QWidget*, int t) { topic = t; };
    frmRegulations regulations(s);
    frmStartGrid grid(s);
    frmPlayers players(s);
    const struct {
      tarvolo::ui::ConfigDialog* dialog;
      int topic;
    } dialogs[] = {{&regulations, 110}, {&grid, 120}, {&players, 130}};
    for (const auto& c : dialogs) {
      c.dialog->SetHelpHook(hook);
      QVERIFY(Show(*c.dialog));
      // Cleared before each way of asking for help, so the number left by the button cannot pass
      // for an answer to F1.
      topic = 0;
      Click(*c.dialog, "cmdHelp");
      QCOMPARE(topic, c.topic);
      topic = 0;
      // F1 goes to whichever control has the focus, not to the dialog, so it has to find its way
      // up from a child. This relies on the dialog being the active window; reject() closes it
      // before the next one is shown.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QCOMPARE(topic, c.topic);
      QVERIFY(c.dialog->isVisible());
      c.dialog->reject();
    }
  }
};

QTEST_MAIN(RegulationsDialogsTest)
#include "test_regulations_dialogs.moc"
