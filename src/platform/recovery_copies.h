// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crash recovery copies, one per running program. Each program writes its meeting to
// recovery-<process id>-<n>.mtg in the recovery folder (n tells apart the main windows of one
// process) and holds the lock file of the same name while it runs, so a second program started
// beside it never takes its live meeting for a crashed one, and closing either removes only its own
// copy. At start a program offers the copies whose program is no longer running (the copy of an
// older version, recovery.mtg, counts as one), and clears away the temporary files that a save
// killed half-way left in the folder.

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvolo::platform {

class RecoveryCopies {
 public:
  // Takes this program's lock in folder (created when missing).
  explicit RecoveryCopies(QString folder);
  ~RecoveryCopies();
  RecoveryCopies(const RecoveryCopies&) = delete;
  RecoveryCopies& operator=(const RecoveryCopies&) = delete;

  // Where this program keeps its copy.
  QString OwnCopy() const;

  // The copies left by programs that are no longer running, newest first. Each stays claimed by
  // this program (no other program offers it) until it is removed or this program ends.
  QStringList Orphans();

  // Removes a copy and its lock: this program's own, or an orphan once it is dealt with.
  void Remove(const QString& copy);

  // Removes temporary files of the folder's saves whose program is gone: a recovery copy's
  // whose program holds no lock, any other an hour after it was last written.
  void RemoveLeftoverTemporaries();

 private:
  QString LockFor(const QString& copy) const;

  QString folder_;
  QString ownCopy_;
  std::unique_ptr<QLockFile> own_;
  std::vector<std::unique_ptr<QLockFile>> claimed_;
};

}  // namespace tarvolo::platform
