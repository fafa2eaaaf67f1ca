// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarvolo::platform {
namespace {

// The program path as one argument of an Exec line: quoted, with the characters that the
// desktop entry format reserves inside quotes escaped, then "\" and "%" escaped once more for
// the string value itself.
QString ExecArgument(const QString& path) {
  QString quoted;
  for (QChar c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted = '"' + quoted + '"';
  return quoted.replace("\\", "\\\\").replace("%", "%%");
}

// Replaces the file when its bytes differ from text; true when it was written.
bool WriteWhenDifferent(const QString& path, const QByteArray& text) {
  QFile current(path);
  if (current.open(QIODevice::ReadOnly) && current.readAll() == text) return false;
  current.close();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text);
  return file.commit();
}

}  // namespace

QString DataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

bool CanStandInDesktopEntry(const QString& programPath) {
  // A desktop entry's strings hold no control characters: a line end in a folder's name would
  // start a line of its own (a second Exec= line, say).
  for (QChar c : programPath)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return !programPath.isEmpty();
}

QByteArray DesktopEntryText(const QString& programPath) {
  if (!CanStandInDesktopEntry(programPath)) return {};
  const QString text =
      QStringLiteral(
          "[Desktop Entry]\n"
          "Type=Application\n"
          "Name=Tarvolo\n"
          "Comment=Speedway race meetings\n"
          "Icon=org.tarvolo.Tarvolo\n"
          "Exec=%1 %f\n"
          "Terminal=false\n"
          "MimeType=%2;%3;%4;\n"
          "Categories=Game;SportsGame;\n")
          .arg(ExecArgument(programPath), kMeetingMimeType, kTeamDbMimeType, kSeasonMimeType);
  return text.toUtf8();
}

QByteArray MimePackageText() {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>Tarvolo Competition</comment>\n"
             "    <glob pattern=\"*.mtg\"/>\n"
             "  </mime-type>\n"
             "  <mime-type type=\"%2\">\n"
             "    <comment>Tarvolo Team Database</comment>\n"
             "    <sub-class-of type=\"text/plain\"/>\n"
             "    <glob pattern=\"*.tdb\"/>\n"
             "  </mime-type>\n"
             "  <mime-type type=\"%3\">\n"
             "    <comment>Tarvolo Season</comment>\n"
             "    <sub-class-of type=\"application/vnd.sqlite3\"/>\n"
             "    <glob pattern=\"*.tsn\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(kMeetingMimeType, kTeamDbMimeType, kSeasonMimeType)
      .toUtf8();
}

bool RegisterFileTypes(const QString& programPath, const QString& dataHome) {
  if (dataHome.isEmpty() || !CanStandInDesktopEntry(programPath)) return false;
  const bool entry = WriteWhenDifferent(
      dataHome + "/applications/" + kDesktopEntryName + ".desktop", DesktopEntryText(programPath));
  const bool mime = WriteWhenDifferent(dataHome + "/mime/packages/" + kDesktopEntryName + ".xml",
                                       MimePackageText());
  return entry || mime;
}

void RefreshDesktopDatabases(const QString& dataHome) {
  const struct {
    const char* program;
    QString folder;
  } tools[] = {{"update-mime-database", dataHome + "/mime"},
               {"update-desktop-database", dataHome + "/applications"}};
  for (const auto& tool : tools) {
    const QString path = QStandardPaths::findExecutable(tool.program);
    if (!path.isEmpty()) QProcess::startDetached(path, {tool.folder});
  }
}

}  // namespace tarvolo::platform
