// SPDX-License-Identifier: GPL-3.0-or-later
// Where the file dialogs start: the folder last used for the kind of file, else the user's
// documents folder, never the program folder.

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/settings_memory_store.h"
#include "ui/app/file_folders.h"

using tarvolo::ui::FileKind;

class FileFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogsStartInTheFolderLastUsedForTheirKind() {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    tarvolo::MemorySettingsStore store;
    tarvolo::ui::RememberFoldersIn(&store);
    QDir::setCurrent(QString(TARVOLO_BIN_DIR));  // the program folder
    QCOMPARE(tarvolo::ui::StartFolder(FileKind::Results), fallback);
    QCOMPARE(tarvolo::ui::StartPath(FileKind::Meeting, "070598.mtg"),
             QDir(fallback).filePath("070598.mtg"));

    QTemporaryDir used;
    tarvolo::ui::RememberFolder(FileKind::Meeting, used.filePath("070598.mtg"));
    QCOMPARE(tarvolo::ui::StartFolder(FileKind::Meeting), used.path());
    QCOMPARE(tarvolo::ui::StartFolder(FileKind::Results), fallback);  // each kind its own
    QCOMPARE(QString::fromStdString(store.GetRegString("Software\\Tarvolo\\Folders", "Meetings")),
             used.path());

    used.remove();  // a remembered folder that has gone gives the documents folder again
    QCOMPARE(tarvolo::ui::StartFolder(FileKind::Meeting), fallback);
    tarvolo::ui::RememberFoldersIn(nullptr);
  }
};

QTEST_MAIN(FileFoldersTest)
#include "test_file_folders.moc"
