// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recovery_copies.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tarvolo::platform {
namespace {

// Runs RecoveryCopies on real files in a temporary folder, with a forked child playing a second
// running program. The child writes its copy, reports through a pipe and sleeps until it is
// killed, so a test knows the copy exists before it looks for it. Plain files made by Touch play
// the remaining copies and temporaries. The tests then check what Orphans offers and in which
// order, and what Remove and RemoveLeftoverTemporaries delete.
void Touch(const QString& path, const QByteArray& bytes = "meeting") {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Another program with its own recovery copy, running until it is killed.
class OtherProgram {
 public:
  explicit OtherProgram(const QString& folder) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      // Built after the fork, so the copy belongs to the child's process; the endless loop below
      // means its destructor never runs.
      RecoveryCopies copies(folder);
      QFile copy(copies.OwnCopy());
      if (copy.open(QIODevice::WriteOnly)) copy.write("live meeting");
      copy.close();
      const char done = 1;
      if (write(ready[1], &done, 1) != 1) _exit(1);
      for (;;) pause();
    }
    // With the parent's write end closed, the read below returns 0 instead of blocking if the
    // child dies before it reports.
    close(ready[1]);
    char done = 0;
    EXPECT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
  }
  ~OtherProgram() { Kill(); }
  // As a crash: the program ends without a word, its copy and lock left where they are.
  void Kill() {
    // Makes a second call harmless, as when the destructor follows an explicit Kill; kill() with 0
    // or -1 would signal a whole group of processes.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Reaps the child: until then its process id still exists and could pass for a running
    // program.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

TEST(RecoveryCopies, ACopyIsOfferedOnlyOnceItsProgramIsGone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  OtherProgram other(folder.path());
  RecoveryCopies mine(folder.path());
  Touch(mine.OwnCopy());
  EXPECT_TRUE(mine.Orphans().isEmpty()) << "a running program's copy, or this program's own";

  other.Kill();
  const QStringList orphans = mine.Orphans();
  ASSERT_EQ(orphans.size(), 1);
  QFile copy(orphans.front());
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), QByteArray("live meeting"));

  // Claimed by this program: a third one started now does not offer it as well.
  RecoveryCopies third(folder.path());
  EXPECT_TRUE(third.Orphans().isEmpty());

  mine.Remove(orphans.front());
  mine.Remove(mine.OwnCopy());
  EXPECT_EQ(QDir(folder.path()).entryList({"*.mtg"}, QDir::Files), QStringList{});
}

TEST(RecoveryCopies, TheCopyOfAnOlderVersionIsOfferedNewestFirst) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Touch(folder.filePath("recovery.mtg"));
  QFile old(folder.filePath("recovery.mtg"));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  // Dated a day back so that the order does not hang on two files written moments apart.
  old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
  old.close();
  Touch(folder.filePath("recovery-999999-1.mtg"));  // no lock: its program is gone
  RecoveryCopies mine(folder.path());
  EXPECT_EQ(mine.Orphans(), (QStringList{folder.filePath("recovery-999999-1.mtg"),
                                         folder.filePath("recovery.mtg")}));
}

TEST(RecoveryCopies, TemporariesOfKilledSavesAreClearedAndLiveOnesKept) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  OtherProgram other(folder.path());
  RecoveryCopies mine(folder.path());
  // Finds the child's copy by its name pattern. This program has not written its own copy yet, so
  // front() can only be the child's.
  const QString live = QDir(folder.path())
                           .entryList({"recovery-*.mtg"}, QDir::Files)
                           .filter(QRegularExpression("^recovery-\\d+-\\d+\\.mtg$"))
                           .front();
  const QString liveSave = folder.filePath("." + live + ".tmp123");  // the other is saving now
  const QString killedSave = folder.filePath(".recovery-999999-1.mtg.tmp456");
  const QString oldSettings = folder.filePath("registry.ini.tmp9af3");
  const QString newSettings = folder.filePath("registry.ini.tmp77");
  for (const QString& path : {liveSave, killedSave, oldSettings, newSettings}) Touch(path);
  QFile settings(oldSettings);
  ASSERT_TRUE(settings.open(QIODevice::ReadWrite));
  // Two hours old, against seconds for newSettings: age is all that separates these two
  // temporaries.
  settings.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                       QFileDevice::FileModificationTime);
  settings.close();
  Touch(folder.filePath("registry.ini"));

  mine.RemoveLeftoverTemporaries();
  EXPECT_TRUE(QFile::exists(liveSave));
  EXPECT_FALSE(QFile::exists(killedSave));
  EXPECT_FALSE(QFile::exists(oldSettings));
  EXPECT_TRUE(QFile::exists(newSettings)) << "a save under way in another program";
  EXPECT_TRUE(QFile::exists(folder.filePath("registry.ini")));
  EXPECT_TRUE(QFile::exists(folder.filePath(live)));
}

}  // namespace
}  // namespace tarvolo::platform
