// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/file_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/user_folders.h"
#include "settings/settings_store.h"

namespace tarvolo::ui {
namespace {

constexpr const char* kFoldersKey = "Software\\Tarvolo\\Folders";

SettingsStore*& Store() {
  static SettingsStore* store = nullptr;
  return store;
}

const char* ValueName(FileKind kind) {
  switch (kind) {
    case FileKind::Results:
      return "Results";
    case FileKind::Meeting:
      return "Meetings";
    case FileKind::Export:
      return "Exports";
    case FileKind::TeamDatabase:
      return "Teams";
  }
  return "Results";
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace

void RememberFoldersIn(SettingsStore* store) { Store() = store; }

QString StartFolder(FileKind kind) {
  if (Store() != nullptr) {
    const QString remembered =
        QString::fromStdString(Store()->GetRegString(kFoldersKey, ValueName(kind)));
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  }
  // Team databases belong in the user's own Teams folder, where the team file is looked for
  // first.
  const QString teams = platform::UserDataFolder() + "/" + platform::kTeamsFolder;
  if (kind == FileKind::TeamDatabase && QFileInfo(teams).isDir()) return teams;
  return DocumentsFolder();
}

QString StartPath(FileKind kind, const QString& proposedName) {
  const QString folder = StartFolder(kind);
  return proposedName.isEmpty() ? folder : QDir(folder).filePath(proposedName);
}

void RememberFolder(FileKind kind, const QString& chosenFile) {
  if (Store() == nullptr || chosenFile.isEmpty()) return;
  const QString folder = QFileInfo(chosenFile).absolutePath();
  Store()->SetRegString(kFoldersKey, ValueName(kind), folder.toStdString());
}

}  // namespace tarvolo::ui
