// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "ui/app/help_viewer.h"

using tarvolo::ui::HelpViewer;

namespace {

// Tests the help viewer against a small help folder written to a temporary directory, with
// TARVOLO_HOME pointing there. Topics and contents are opened through the functions the program
// uses, and the tests then read which file the viewer shows and its text. A viewer belongs to the
// window it was opened for, or to the program when no window is given, and later calls use it
// again.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Empty when the viewer shows a message and not a file.
QString FileName(const HelpViewer* viewer) { return QFileInfo(viewer->ShownFile()).fileName(); }

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

 private slots:
  // QtTest calls init before every test, so the index.html that one test deletes is written again
  // for the next.
  void init() {
    QVERIFY(home_.isValid());
    qputenv("TARVOLO_HOME", home_.path().toUtf8());
    QDir(home_.path()).mkpath("help");
    WriteFile(home_.path() + "/help/90.html", "<h1>Preferences</h1><p>Defaults.</p>");
    WriteFile(home_.path() + "/help/index.html",
              "<h1>Contents</h1><a href=\"90.html\">Preferences</a>");
  }

  void topicsComeFromTheProgramFoldersHelpFolder() {
    QCOMPARE(tarvolo::ui::HelpTopicFile(90), home_.path() + "/help/90.html");
    QCOMPARE(tarvolo::ui::HelpContentsFile(), home_.path() + "/help/index.html");
  }

  void opensTopic90AndTheContents() {
    QWidget window;
    window.show();
    HelpViewer* viewer = tarvolo::ui::ShowHelpTopic(&window, 90);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->parentWidget(), &window);
    QCOMPARE(FileName(viewer), QString("90.html"));
    QVERIFY(viewer->Browser()->toPlainText().contains("Defaults."));

    // The window keeps one viewer.
    QCOMPARE(tarvolo::ui::ShowHelpContents(&window), viewer);
    QCOMPARE(FileName(viewer), QString("index.html"));
    QVERIFY(viewer->Browser()->toPlainText().contains("Contents"));

    // A link of the contents opens its topic, and Back returns.
    viewer->Browser()->setSource(QUrl("90.html"));
    QCOMPARE(FileName(viewer), QString("90.html"));
    auto* back = viewer->findChild<QPushButton*>("cmdBack");
    QVERIFY(back && back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(FileName(viewer), QString("index.html"));

    QTest::mouseClick(viewer->findChild<QPushButton*>("cmdContents"), Qt::LeftButton);
    QCOMPARE(FileName(viewer), QString("index.html"));
  }

  void aMissingTopicSaysSo() {
    // No 130.html was written, so the viewer opens with a message that names the topic and the
    // path it looked for.
    HelpViewer* viewer = tarvolo::ui::ShowHelpTopic(nullptr, 130);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->ShownFile().isEmpty());
    const QString text = viewer->Browser()->toPlainText();
    QVERIFY2(text.contains("Help topic 130 is not available"), qPrintable(text));
    QVERIFY(text.contains(home_.path() + "/help/130.html"));

    // The program's own viewer serves every call without a window.
    QCOMPARE(tarvolo::ui::ShowHelpTopic(nullptr, 90), viewer);
    QCOMPARE(FileName(viewer), QString("90.html"));

    // The viewer has to drop the topic it was showing; otherwise ShownFile would still give
    // 90.html.
    QFile::remove(home_.path() + "/help/index.html");
    tarvolo::ui::ShowHelpContents(nullptr);
    QVERIFY(viewer->ShownFile().isEmpty());
    QVERIFY(viewer->Browser()->toPlainText().contains("The help contents are not available"));
  }

  void F1InAWindowShowsItsTopic() {
    QDialog dialog;
    auto* button = new QPushButton("Go", &dialog);
    tarvolo::ui::InstallHelpKey(&dialog, 90);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The key goes to a child of the dialog, to show that F1 works wherever the focus is inside
    // the window.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_F1);
    auto* viewer = dialog.findChild<HelpViewer*>("frmHelp");
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(FileName(viewer), QString("90.html"));
  }
};

QTEST_MAIN(HelpViewerTest)
#include "test_help_viewer.moc"
