// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/app/help_viewer.h"
#include "ui/teams/team_editor.h"

using tarvolo::MeetingState;
using tarvolo::ui::frmTeamEditor;

namespace {

// Finds a child of the dialog by type and object name, at any depth. A missing name ends the whole
// test program through qFatal with that name in the message, so callers use the result without a
// null check.
template <class T>
T* Control(QWidget& dialog, const QString& name) {
  T* c = dialog.findChild<T*>(name);
  if (!c) qFatal("frmTeamEditor has no control %s", qPrintable(name));
  return c;
}

QLineEdit* Box(QWidget& d, const QString& name) { return Control<QLineEdit>(d, name); }
QLineEdit* RdrName(QWidget& d, int i) { return Box(d, QString("txtRdrName%1").arg(i)); }
QLineEdit* RdrAvge(QWidget& d, int i) { return Box(d, QString("txtRdrAvge%1").arg(i)); }
QRadioButton* Riders(QWidget& d, int n) {
  return Control<QRadioButton>(d, QString("optNumRdrs%1").arg(n));
}
QString Panel(QWidget& d, int n) {
  return Control<QLabel>(d, QString("sbrTeamEditPanel%1").arg(n))->text();
}
QAction* Action(QWidget& d, const char* name) { return Control<QAction>(d, name); }

// Types into a box as a user does: into the box with the focus, over what it holds, then on
// to the team name box (or the record type box when typing the name).
void TypeInto(QWidget& d, QLineEdit* box, const QString& keys) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  // keyClicks with an empty string sends no key at all and would leave the old text standing, so
  // clearing a box takes a Backspace on the selection.
  if (keys.isEmpty())
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, keys);
  // The focus has to move to a different box, because leaving the box is what makes the editor
  // tidy or check the entry. The name box therefore needs a neighbour of its own.
  QLineEdit* next = box == Box(d, "txtTmName") ? Box(d, "txtRecType") : Box(d, "txtTmName");
  next->setFocus(Qt::TabFocusReason);
}

// Returns the records of a file, or an empty list if it cannot be opened. A closing line end
// leaves an empty last piece, which is dropped: "A\r\nB\r\n" splits into three pieces and counts
// as two records.
QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromLatin1(file.readAll());
  QStringList lines = text.split("\r\n");
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Answers the next question box with button, noting its title, text and buttons.
struct Question {
  QString title, text;
  QMessageBox::StandardButtons buttons;
  bool asked = false;
};
// Must be called before the action that asks, since the question box blocks its caller and only a
// timer can still run inside it. It looks every 10 ms, up to 201 times, so about two seconds, then
// gives up and leaves asked false. The box must offer the given button, and seen must outlive the
// wait.
void Answer(QMessageBox::StandardButton button, Question* seen, int triesLeft = 200) {
  QTimer::singleShot(10, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (triesLeft > 0) Answer(button, seen, triesLeft - 1);
      return;
    }
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->buttons = box->standardButtons();
    seen->asked = true;
    box->button(button)->click();
  });
}

// QApplication::focusWidget() is null while no window of the program is active, so the focus
// checks in the tests depend on this wait.
void ShowActive(QWidget& dialog) {
  dialog.show();
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

}  // namespace

class TestTeamEditor : public QObject {
  Q_OBJECT
 private slots:
  void editsTheShippedDatabaseAsAUserWould();
  void closingWithChangesAsksAndCancelKeepsTheEditorOpen();
  void anAverageOutOfRangeHoldsTheFocusAndTheRecordKeys();
  void f1AndTheHelpMenuShowTopic70();
  void oddRecordsShowWholeAndTwoBadAveragesDoNotFightForTheFocus();
  void aLongNameFromTheFileIsNeverPastedLonger();
};

// One long session on a copy of the team database: add, swap, duplicate, delete and save, then
// compare the file and open it again in a second editor. The steps build on each other, so the
// record counts checked later depend on every add and delete before them.
void TestTeamEditor::editsTheShippedDatabaseAsAUserWould() {
  QTemporaryDir folder;
  const QString path = folder.filePath("TeamInfo.tdb");
  QVERIFY(QFile::copy(QString(TARVOLO_SOURCE_DIR) + "/data/Teams/TeamInfo.tdb", path));
  const QStringList original = Lines(path);
  QCOMPARE(original.size(), 20);

  MeetingState state;
  // Averages are shown on this scale but stored on a 12-point one, so a stored figure is
  // multiplied by 9/12 for display: 10.13 becomes 7.5975, shown as 07.60.
  state.DefMaxAvge = 9;
  {
    frmTeamEditor d(state, nullptr, path);
    ShowActive(d);
    QCOMPARE(d.windowTitle(), QString("Team Editor - [TeamInfo.tdb]"));
    QCOMPARE(Box(d, "txtTmName")->text(), QString("ALDORIA"));
    QCOMPARE(Box(d, "txtRecType")->text(), QString("3"));
    QCOMPARE(RdrAvge(d, 1)->text(), QString("07.60"));  // 10.13 on the 12-point scale
    // Panel 2 holds the position of the record shown and panel 3 the number of records.
    QCOMPARE(Panel(d, 2), QString("1"));
    QCOMPARE(Panel(d, 3), QString("20"));
    QVERIFY(!Action(d, "mnuFSave")->isEnabled());
    QVERIFY(Action(d, "mnuFSaveAs")->isEnabled());
    QVERIFY(!Action(d, "mnuRPrevious")->isEnabled());

    // A new record, shown first, given seven riders.
    QTest::keyClick(&d, Qt::Key_F7);
    QCOMPARE(Panel(d, 2), QString("1"));
    QCOMPARE(Panel(d, 3), QString("21"));
    QCOMPARE(Box(d, "txtTmName")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Box(d, "txtTmName"));
    QTest::mouseClick(Riders(d, 7), Qt::LeftButton);
    QVERIFY(RdrName(d, 7)->isEnabled());
    QVERIFY(!RdrName(d, 8)->isEnabled());
    // The comma separates fields in the file, so it must not survive in a name. The comma and the
    // asterisk are dropped and the rest becomes capitals, giving ZETA RIDERS.
    TypeInto(d, Box(d, "txtTmName"), "zeta, riders*");
    // Only the 1 of these two digits is kept, as checked below.
    TypeInto(d, Box(d, "txtRecType"), "19");
    const QStringList names = {"ann able", "bob baker", "cy cole", "di dean",
                               "eve east", "flo fry",   "gus gale"};
    // 9 is the top of the scale and 1.5 is a sixth of it. The last, 0, lies below that sixth but
    // is accepted as well; its box is then shown empty, though 0.00 is saved.
    const QStringList averages = {"9", "4.5", "6", "7.25", "3", "1.5", "0"};
    for (int i = 1; i <= 7; ++i) {
      QVERIFY(!RdrAvge(d, i)->isEnabled());  // no average before the name
      TypeInto(d, RdrName(d, i), names[i - 1]);
      QVERIFY(RdrAvge(d, i)->isEnabled());
      TypeInto(d, RdrAvge(d, i), averages[i - 1]);
    }
    QCOMPARE(Box(d, "txtTmName")->text(), QString("ZETA RIDERS"));
    QCOMPARE(Box(d, "txtRecType")->text(), QString("1"));
    QCOMPARE(RdrName(d, 1)->text(), QString("Ann Able"));
    QCOMPARE(RdrAvge(d, 1)->text(), QString("09.00"));
    QCOMPARE(RdrAvge(d, 2)->text(), QString("04.50"));
    QCOMPARE(RdrAvge(d, 7)->text(), QString());
    // The last TypeInto left the focus in the name box, so the panel shows that box's hint.
    QCOMPARE(Panel(d, 1), QString("Team name (max 32 chars)"));

    // Ctrl+U in a rider's box swaps him with the rider above.
    RdrName(d, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(RdrName(d, 2), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(RdrName(d, 1)->text(), QString("Bob Baker"));
    QCOMPARE(RdrName(d, 2)->text(), QString("Ann Able"));
    QCOMPARE(QApplication::focusWidget(), RdrName(d, 1));
    // Ctrl+D moves the rider down again, which restores the order expected in the saved file.
    QTest::keyClick(RdrName(d, 1), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(RdrName(d, 1)->text(), QString("Ann Able"));

    // A copy of it, renamed, with four riders: rows 5 to 7 keep their names, out of use.
    Action(d, "mnuRDuplicate")->trigger();
    QCOMPARE(Panel(d, 3), QString("22"));
    QCOMPARE(Box(d, "txtTmName")->text(), QString("ZETA RIDERS"));
    TypeInto(d, Box(d, "txtTmName"), "zeta two");
    QTest::mouseClick(Riders(d, 4), Qt::LeftButton);
    QVERIFY(!RdrName(d, 5)->isEnabled());
    QCOMPARE(RdrName(d, 5)->text(), QString("Eve East"));

    // A record added and deleted again, and a shipped team deleted.
    QTest::keyClick(&d, Qt::Key_F7);
    TypeInto(d, Box(d, "txtTmName"), "temp");
    // Deleting the new record brings the count from 23 back to 22 and shows the first team.
    Action(d, "mnuRDelete")->trigger();
    QCOMPARE(Panel(d, 3), QString("22"));
    QCOMPARE(Box(d, "txtTmName")->text(), QString("ALDORIA"));
    QTest::keyClick(&d, Qt::Key_F6);
    QCOMPARE(Box(d, "txtTmName")->text(), QString("ALDORIA PAIR"));
    // After a deletion the record that followed takes its place on screen.
    Action(d, "mnuRDelete")->trigger();
    QCOMPARE(Box(d, "txtTmName")->text(), QString("ASHCOMBE ARROWS"));
    QCOMPARE(Panel(d, 3), QString("21"));

    QTest::keyClick(Box(d, "txtTmName"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Action(d, "mnuFSave")->isEnabled());
    // No Answer is waiting here, so a question box would block the test instead of closing.
    d.close();
    QVERIFY(!d.isVisible());  // saved: nothing to ask
  }

  const QStringList saved = Lines(path);
  // Twenty shipped records, two added and kept, one deleted.
  QCOMPARE(saved.size(), 21);
  // Saving multiplies by 12/9: 4.5 is written as 6.00, and 7.25 gives 9.666, written as 9.67.
  QVERIFY(
      saved.contains("ZETA RIDERS,1,Ann Able,12.00,Bob Baker,6.00,Cy Cole,8.00,"
                     "Di Dean,9.67,Eve East,4.00,Flo Fry,2.00,Gus Gale,0.00"));
  // Only the four riders in use are written. The names still visible in rows 5 to 7 of the copy do
  // not reach the file.
  QVERIFY(saved.contains("ZETA TWO,1,Ann Able,12.00,Bob Baker,6.00,Cy Cole,8.00,Di Dean,9.67"));
  for (const QString& line : saved) QVERIFY(!line.startsWith("ALDORIA PAIR,"));
  // Teams never shown are written exactly as they were read.
  for (const QString& line : original)
    if (!line.startsWith("ALDORIA") && !line.startsWith("ASHCOMBE")) QVERIFY(saved.contains(line));

  frmTeamEditor d(state, nullptr, path);
  ShowActive(d);
  QTest::keyClick(&d, Qt::Key_F5);  // no record before the first
  QCOMPARE(Panel(d, 2), QString("1"));
  for (int i = 1; i < 20; ++i) QTest::keyClick(&d, Qt::Key_F6);
  QCOMPARE(Panel(d, 2), QString("20"));
  QCOMPARE(Box(d, "txtTmName")->text(), QString("ZETA RIDERS"));
  QVERIFY(Riders(d, 7)->isChecked());
  QCOMPARE(RdrAvge(d, 1)->text(), QString("09.00"));
  QCOMPARE(RdrAvge(d, 2)->text(), QString("04.50"));  // 6.00 in the file
  // Rounding to two places survives the round trip: 9.67 times 9/12 is 7.2525, shown as 07.25
  // again.
  QCOMPARE(RdrAvge(d, 4)->text(), QString("07.25"));
  QCOMPARE(RdrName(d, 7)->text(), QString("Gus Gale"));
  QTest::keyClick(&d, Qt::Key_F6);
  QTest::keyClick(&d, Qt::Key_F6);  // no record after the last
  QCOMPARE(Panel(d, 2), QString("21"));
  QCOMPARE(Box(d, "txtTmName")->text(), QString("ZETA TWO"));
  QVERIFY(Riders(d, 4)->isChecked());
  QCOMPARE(RdrName(d, 5)->text(), QString());
  // Moving between records counts as no change, so this closes without a question.
  d.close();
  QVERIFY(!d.isVisible());
}

void TestTeamEditor::closingWithChangesAsksAndCancelKeepsTheEditorOpen() {
  MeetingState state;
  // With no path the editor starts untitled, and both save commands stay off until there is
  // something to save.
  frmTeamEditor d(state);
  ShowActive(d);
  QCOMPARE(d.windowTitle(), QString("Team Editor - [Untitled]"));
  QVERIFY(!Action(d, "mnuFSave")->isEnabled());
  QVERIFY(!Action(d, "mnuFSaveAs")->isEnabled());
  QTest::mouseClick(Riders(d, 5), Qt::LeftButton);
  d.close();  // the number of riders alone is no change
  QVERIFY(!d.isVisible());

  // Closing only hides the dialog, so the same object can be shown again.
  ShowActive(d);
  TypeInto(d, Box(d, "txtTmName"), "ace");
  Question question;
  Answer(QMessageBox::Cancel, &question);
  d.close();
  QVERIFY(question.asked);
  QCOMPARE(question.title, QString("Team Editor"));
  QCOMPARE(question.text, QString("Save changes to this file?"));
  QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QVERIFY(d.isVisible());

  // Yes, then the save dialog cancelled: still open.
  int saveDialogs = 0;
  // Stands in for the save dialog. An empty name means the user cancelled, and the count proves
  // that Yes asked for a file name exactly once.
  d.SetFileChoosers({}, [&](const QString&) {
    ++saveDialogs;
    return QString();
  });
  Answer(QMessageBox::Yes, &question);
  d.close();
  QCOMPARE(saveDialogs, 1);
  QVERIFY(d.isVisible());

  Answer(QMessageBox::No, &question);
  d.close();
  QVERIFY(!d.isVisible());
}

void TestTeamEditor::anAverageOutOfRangeHoldsTheFocusAndTheRecordKeys() {
  MeetingState state;
  frmTeamEditor d(state);
  ShowActive(d);
  TypeInto(d, RdrName(d, 1), "ann");
  // The default scale here is 12, so the lowest average other than 0 is 12 / 6 = 2.00.
  TypeInto(d, RdrAvge(d, 1), "1");  // below a sixth of 12
  // The focus comes back through the event loop after the box is left, so the check has to wait
  // for it.
  QTRY_COMPARE(QApplication::focusWidget(), RdrAvge(d, 1));
  QCOMPARE(Panel(d, 1), QString("Rider average (0; 2.00-12.00)"));
  // While the average is bad the key adds no record and the count stays at 1. The same key works
  // once 2, exactly the lower limit, has been typed.
  QTest::keyClick(&d, Qt::Key_F7);
  QCOMPARE(Panel(d, 3), QString("1"));
  TypeInto(d, RdrAvge(d, 1), "2");
  QCOMPARE(RdrAvge(d, 1)->text(), QString("02.00"));
  QTest::keyClick(&d, Qt::Key_F7);
  QCOMPARE(Panel(d, 3), QString("2"));
  Question question;
  Answer(QMessageBox::No, &question);
  d.close();
  QVERIFY(question.asked);
}

void TestTeamEditor::f1AndTheHelpMenuShowTopic70() {
  // Set before the editor is built, so that the help pages are found in the source tree. It stays
  // set for the tests that run afterwards in this process.
  qputenv("TARVOLO_HOME", QByteArray(TARVOLO_SOURCE_DIR) + "/data");
  MeetingState state;
  frmTeamEditor d(state);
  ShowActive(d);
  Box(d, "txtTmName")->setFocus();
  QTest::keyClick(Box(d, "txtTmName"), Qt::Key_F1);
  auto* viewer = d.findChild<tarvolo::ui::HelpViewer*>("frmHelp");
  QVERIFY(viewer);
  QVERIFY(viewer->isVisible());
  QCOMPARE(QFileInfo(viewer->ShownFile()).fileName(), QString("70.html"));
  // Leaves topic 70 first. Otherwise the next check would pass on the page F1 had already opened.
  viewer->ShowContents();
  Action(d, "mnuHTeamEditor")->trigger();
  QCOMPARE(QFileInfo(viewer->ShownFile()).fileName(), QString("70.html"));
  Action(d, "mnuHTopics")->trigger();
  QCOMPARE(QFileInfo(viewer->ShownFile()).fileName(), QString("index.html"));
}

void TestTeamEditor::aLongNameFromTheFileIsNeverPastedLonger() {
  QTemporaryDir folder;
  const QString path = folder.filePath("Long.tdb");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  const QByteArray longName = "A TEAM NAME OF MORE THAN THIRTY-TWO LETTERS";  // 43
  file.write(longName + ",0,Cy,6.00,Di,6.00\r\n");
  // Closing flushes the record to disk before the editor reads it.
  file.close();
  MeetingState state;
  frmTeamEditor d(state, nullptr, path);
  ShowActive(d);
  QLineEdit* name = Box(d, "txtTmName");
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
  // Puts the cursor at the end with nothing selected, since a paste replaces a selection and would
  // shorten the name.
  name->end(false);
  QApplication::clipboard()->setText("XY");
  QTest::keySequence(name, QKeySequence::Paste);
  QCOMPARE(name->text(), QString(longName));
  // Cut back to the box's own length it is full; two shorter, it takes two again.
  for (int i = 0; i < 11; ++i) QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keySequence(name, QKeySequence::Paste);
  QCOMPARE(name->text(), QString(longName.left(32)));
  for (int i = 0; i < 2; ++i) QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keySequence(name, QKeySequence::Paste);
  QCOMPARE(name->text(), QString(longName.left(30)) + "XY");
  Question question;
  Answer(QMessageBox::No, &question);
  d.close();
}

void TestTeamEditor::oddRecordsShowWholeAndTwoBadAveragesDoNotFightForTheFocus() {
  QTemporaryDir folder;
  const QString path = folder.filePath("Odd.tdb");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // ODD has one average above 12 and one below 2. It comes first in the file but is shown last,
  // since the editor presents the records in order of name.
  file.write(
      "ODD,0,Ann,13.00,Bo,1.00\r\n"
      "A TEAM NAME OF MORE THAN THIRTY-TWO LETTERS,1000,Cy,6.00,Di,6.00\r\n"
      "B TEAM,0,Ed,6.00,Flo,6.00\r\n");
  file.close();
  MeetingState state;
  frmTeamEditor d(state, nullptr, path);
  ShowActive(d);
  // What a file holds is shown whole, longer than can be typed.
  QCOMPARE(Box(d, "txtTmName")->text(), QString("A TEAM NAME OF MORE THAN THIRTY-TWO LETTERS"));
  QCOMPARE(Box(d, "txtRecType")->text(), QString("1000"));
  QTest::keyClick(&d, Qt::Key_F6);
  QCOMPARE(Box(d, "txtTmName")->text(), QString("B TEAM"));
  // Record type 0 is shown as an empty box. The checks below make sure that the record still holds
  // 0, and that passing over the overlong record changed nothing.
  QCOMPARE(Box(d, "txtRecType")->text(), QString());
  QCOMPARE(d.Editor().Current().RecTeamName, std::string("B TEAM"));
  QCOMPARE(d.Editor().Current().RecType, int16_t(0));
  QCOMPARE(d.Editor().Dirty, int16_t(0));
  QTest::keyClick(&d, Qt::Key_F6);
  QCOMPARE(Box(d, "txtTmName")->text(), QString("ODD"));
  // Leaving the box with 13.00 for the one with 1.00 makes both want the focus. The first one left
  // must win, and the second must not pull it back.
  RdrAvge(d, 1)->setFocus(Qt::TabFocusReason);
  RdrAvge(d, 2)->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), RdrAvge(d, 1));
  for (int i = 0; i < 10; ++i) {  // and keeps it, whatever events are still to come
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), RdrAvge(d, 1));
  }
  // 6 is in range, so the focus may leave, even though the second average is still 1.00.
  TypeInto(d, RdrAvge(d, 1), "6");
  QCOMPARE(QApplication::focusWidget(), Box(d, "txtTmName"));
  // The corrected average is an unsaved change, so closing asks, and No lets the editor go.
  Question question;
  Answer(QMessageBox::No, &question);
  d.close();
}

QTEST_MAIN(TestTeamEditor)
#include "test_team_editor.moc"
