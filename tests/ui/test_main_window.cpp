#include <QPlainTextEdit>
#include <QStatusBar>
#include <QtTest>

#include "ui/app/main_window.h"

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithAReadOnlyResultsBox() {
    tarvolo::ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* results = window.findChild<QPlainTextEdit*>("txtResults");
    QVERIFY(results);
    QVERIFY(results->isReadOnly());
    QVERIFY(window.findChild<QStatusBar*>("sbrResults"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
