// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/file_search.h"
#include "platform/program_folder.h"

namespace tarvolo::platform {

QString UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tarvolo";
}

QString UserStateFolder() {
  // A relative XDG_STATE_HOME is to be ignored, as the other XDG folders' are.
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + "/.local/state";
  return QDir(base).absolutePath() + "/Tarvolo";
}

std::vector<std::string> SearchFolders(const char* kind) {
  return {(UserDataFolder() + "/" + kind).toStdString(),
          (ProgramFolder() + "/" + kind).toStdString()};
}

std::string FindUserFile(const std::string& name, const char* kind) {
  return FindNamedFile(name, SearchFolders(kind));
}

std::string FindCommandLineFile(const std::string& name, const char* kind) {
  std::vector<std::string> folders = SearchFolders(kind);
  folders.insert(folders.begin(), QDir::currentPath().toStdString());
  return FindNamedFile(name, folders);
}

bool PrepareUserFolders() {
  const QDir user(UserDataFolder());
  if (user.exists(kTeamsFolder)) return false;
  if (!user.mkpath(kScriptsFolder) || !user.mkpath(kTeamsFolder)) return false;
  const QDir shipped(ProgramFolder() + "/" + kTeamsFolder);
  const QDir teams(user.filePath(kTeamsFolder));
  for (const QFileInfo& database : shipped.entryInfoList({"*.tdb"}, QDir::Files)) {
    const QString copy = teams.filePath(database.fileName());
    // QFile::copy never replaces a file; the copy takes the shipped file's permissions, which
    // an installed program's are read-only.
    if (QFile::copy(database.absoluteFilePath(), copy))
      QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner);
  }
  return true;
}

}  // namespace tarvolo::platform
