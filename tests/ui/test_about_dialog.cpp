// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/app/about_dialog.h"

class AboutDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheNameTheBuildsVersionAndTheLicence() {
    tarvolo::ui::AboutDialog about;
    QCOMPARE(about.objectName(), QString("frmAbout"));
    QCOMPARE(about.windowTitle(), QString("About Tarvolo"));
    auto* title = about.findChild<QLabel*>("lblTitle");
    QVERIFY(title);
    QCOMPARE(title->text(), QString("Tarvolo"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pointSizeF(), 13.5);

    // The revision is shown only when it is not 0.
    QString expected =
        QString("Version %1.%2").arg(TARVOLO_VERSION_MAJOR).arg(TARVOLO_VERSION_MINOR);
    if (TARVOLO_VERSION_PATCH != 0) expected += QString(".%1").arg(TARVOLO_VERSION_PATCH);
    auto* version = about.findChild<QLabel*>("lblVersion");
    QVERIFY(version);
    QCOMPARE(version->text(), expected);

    for (const char* name : {"lblNotice", "lblLicence", "lblDisclaimer", "lblContact"}) {
      auto* label = about.findChild<QLabel*>(name);
      QVERIFY2(label && !label->text().isEmpty(), name);
    }
    // The licence by name and by the identifier the package metadata carries, and the absence
    // of any warranty, in the box itself.
    const QString licence = about.findChild<QLabel*>("lblLicence")->text();
    QVERIFY(
        licence.contains("GNU General Public License, version 3 or (at your option) any later"));
    QVERIFY(licence.contains("GPL-3.0-or-later"));
    QVERIFY(about.findChild<QLabel*>("lblDisclaimer")->text().contains("NO WARRANTY"));
  }

  void okClosesTheModalBox() {
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
      auto* about = qobject_cast<tarvolo::ui::AboutDialog*>(QApplication::activeModalWidget());
      QVERIFY(about);
      shown = true;
      auto* ok = about->findChild<QPushButton*>("cmdOK");
      QVERIFY(ok && ok->isDefault());
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    tarvolo::ui::ShowAbout(nullptr);
    QVERIFY(shown);
  }
};

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
