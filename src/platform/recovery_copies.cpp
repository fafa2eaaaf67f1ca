// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recovery_copies.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <utility>

namespace tarvolo::platform {
namespace {

const char kLegacyCopy[] = "recovery.mtg";

// A lock held for as long as its program runs: never stale by age, only once its program is
// gone.
std::unique_ptr<QLockFile> HeldLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace

RecoveryCopies::RecoveryCopies(QString folder) : folder_(std::move(folder)) {
  static std::atomic<int> instances{0};
  QDir().mkpath(folder_);
  folder_ = QDir(folder_).absolutePath();
  ownCopy_ = QStringLiteral("%1/recovery-%2-%3.mtg")
                 .arg(folder_)
                 .arg(QCoreApplication::applicationPid())
                 .arg(++instances);
  own_ = HeldLock(LockFor(ownCopy_));
}

RecoveryCopies::~RecoveryCopies() = default;

QString RecoveryCopies::OwnCopy() const { return ownCopy_; }

QString RecoveryCopies::LockFor(const QString& copy) const {
  QString lock = copy;
  lock.chop(4);  // ".mtg"
  return lock + ".lock";
}

QStringList RecoveryCopies::Orphans() {
  QFileInfoList found =
      QDir(folder_).entryInfoList({"recovery-*.mtg", kLegacyCopy}, QDir::Files, QDir::Time);
  QStringList orphans;
  for (const QFileInfo& copy : found) {
    const QString path = copy.absoluteFilePath();
    if (path == ownCopy_) continue;
    // A copy whose lock its program still holds belongs to a live program.
    std::unique_ptr<QLockFile> claim = HeldLock(LockFor(path));
    if (!claim) continue;
    claimed_.push_back(std::move(claim));
    orphans.push_back(path);
  }
  return orphans;
}

void RecoveryCopies::Remove(const QString& copy) {
  QFile::remove(copy);
  const QString lock = LockFor(copy);
  if (own_ && own_->fileName() == lock) return;  // this program's lock stays while it runs
  for (auto it = claimed_.begin(); it != claimed_.end(); ++it) {
    if ((*it)->fileName() == lock) {
      claimed_.erase(it);  // unlocking removes the lock file
      return;
    }
  }
  QFile::remove(lock);
}

void RecoveryCopies::RemoveLeftoverTemporaries() {
  // The atomic writer's ".NAME.tmpN" and the settings store's "NAME.tmpHEX".
  static const QRegularExpression temporary(R"(^\.?(.+)\.tmp[0-9a-f]+$)");
  static const QRegularExpression copyName(R"(^recovery-\d+-\d+\.mtg$)");
  const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
  const QFileInfoList files = QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden);
  for (const QFileInfo& file : files) {
    const QRegularExpressionMatch match = temporary.match(file.fileName());
    if (!match.hasMatch()) continue;
    const QString target = match.captured(1);
    bool gone = file.lastModified() < anHourAgo;
    if (copyName.match(target).hasMatch() && folder_ + "/" + target != ownCopy_) {
      // Another program's copy: its temporary is left over once nobody holds the lock.
      QLockFile lock(LockFor(folder_ + "/" + target));
      lock.setStaleLockTime(0);
      gone = lock.tryLock(0);
    }
    if (gone) QFile::remove(file.absoluteFilePath());
  }
}

}  // namespace tarvolo::platform
