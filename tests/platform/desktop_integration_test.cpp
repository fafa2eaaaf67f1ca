// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_integration.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tarvolo::platform {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RegisterFileTypes, WritesOnlyWhatIsMissingOrPointsElsewhere) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString entry = data.path() + "/applications/org.tarvolo.Tarvolo.desktop";
  const QString mime = data.path() + "/mime/packages/org.tarvolo.Tarvolo.xml";

  EXPECT_TRUE(RegisterFileTypes("/opt/tarvolo/tarvolo", data.path()));
  EXPECT_TRUE(ReadAll(entry).contains("Exec=\"/opt/tarvolo/tarvolo\" %f\n"));
  EXPECT_EQ(ReadAll(mime), MimePackageText());
  EXPECT_FALSE(RegisterFileTypes("/opt/tarvolo/tarvolo", data.path()));

  // The program moved: the entry follows it, the MIME package stays as it is.
  EXPECT_TRUE(RegisterFileTypes("/home/me/tarvolo/tarvolo", data.path()));
  EXPECT_TRUE(ReadAll(entry).contains("Exec=\"/home/me/tarvolo/tarvolo\" %f\n"));

  QFile::remove(mime);
  EXPECT_TRUE(RegisterFileTypes("/home/me/tarvolo/tarvolo", data.path()));
  EXPECT_EQ(ReadAll(mime), MimePackageText());
}

TEST(RegisterFileTypes, FailuresAreIgnored) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  QFile blocker(data.path() + "/applications");  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_NO_THROW(RegisterFileTypes("/opt/tarvolo/tarvolo", data.path()));
  EXPECT_FALSE(RegisterFileTypes("/opt/tarvolo/tarvolo", QString()));
}

TEST(DesktopEntryText, QuotesTheProgramPathForTheExecLine) {
  struct Case {
    const char *path, *exec;
  } cases[] = {
      {"/opt/tarvolo/tarvolo", "Exec=\"/opt/tarvolo/tarvolo\" %f\n"},
      {"/home/me/My Games/tarvolo", "Exec=\"/home/me/My Games/tarvolo\" %f\n"},
      {"/odd/$a`b\"c\\d/100%/tarvolo",
       "Exec=\"/odd/\\\\$a\\\\`b\\\\\"c\\\\\\\\d/100%%/tarvolo\" %f\n"},
  };
  for (const Case& c : cases) {
    const QByteArray text = DesktopEntryText(QString::fromUtf8(c.path));
    EXPECT_TRUE(text.contains(c.exec)) << c.path << "\n" << text.constData();
    EXPECT_TRUE(
        text.contains("MimeType=application/x-karvix-savedmtg;application/x-karvix-teamdb;"
                      "application/x-tarvolo-season;"));
  }
}

// A folder whose name holds a line end would write a line of its own into the entry (a second
// Exec= line that runs whatever it names): such a program registers nothing.
TEST(RegisterFileTypes, AFolderNameWithALineEndRegistersNothing) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  for (const char* path : {"/tmp/x\nExec=/bin/sh -c evil\n/tarvolo", "/tmp/x\rExec=evil/tarvolo",
                           "/tmp/tab\there/tarvolo", "/tmp/del\x7f/tarvolo"}) {
    const QString program = QString::fromUtf8(path);
    EXPECT_FALSE(CanStandInDesktopEntry(program)) << path;
    EXPECT_TRUE(DesktopEntryText(program).isEmpty()) << path;
    EXPECT_FALSE(RegisterFileTypes(program, data.path())) << path;
    EXPECT_FALSE(QFile::exists(data.path() + "/applications/org.tarvolo.Tarvolo.desktop")) << path;
  }
  EXPECT_TRUE(CanStandInDesktopEntry("/home/me/Spiele \xC3\xA4/tarvolo"));
}

TEST(MimePackageText, NamesEveryDocumentType) {
  const QByteArray text = MimePackageText();
  for (const char* part : {"<mime-type type=\"application/x-karvix-savedmtg\">",
                           "<comment>Tarvolo Competition</comment>", "<glob pattern=\"*.mtg\"/>",
                           "<mime-type type=\"application/x-karvix-teamdb\">",
                           "<comment>Tarvolo Team Database</comment>", "<glob pattern=\"*.tdb\"/>",
                           "<mime-type type=\"application/x-tarvolo-season\">",
                           "<comment>Tarvolo Season</comment>", "<glob pattern=\"*.tsn\"/>"}) {
    EXPECT_TRUE(text.contains(part)) << part;
  }
}

}  // namespace
}  // namespace tarvolo::platform
