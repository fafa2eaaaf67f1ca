// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tarvolo::platform {

QString ProgramFolder() {
  const QString home = qEnvironmentVariable("TARVOLO_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath();
  const QString exeDir =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  if (QFileInfo(exeDir + "/Scripts").isDir()) return exeDir;
  const QString installed = QDir(exeDir + "/../share/tarvolo").absolutePath();
  if (QFileInfo(installed + "/Scripts").isDir()) return installed;
  return exeDir;
}

}  // namespace tarvolo::platform
