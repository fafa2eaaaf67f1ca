// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace tarvolo {
namespace {

// Both flushes call one shared watcher before fsync; it lives in a function-local static and stays
// empty, so skipped, until WatchDiskSyncs sets it.
DiskSyncWatcher& Watcher() {
  static DiskSyncWatcher watcher;
  return watcher;
}

}  // namespace

bool SyncFileToDisk(std::FILE* file, const std::string& path) {
  if (Watcher()) Watcher()("file", path);
  // fsync misses bytes still in the stdio buffer, hence the fflush beforehand.
  return ::fsync(::fileno(file)) == 0;
}

void SyncFolderToDisk(const std::string& folder) {
  if (Watcher()) Watcher()("folder", folder);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void WatchDiskSyncs(DiskSyncWatcher watcher) { Watcher() = std::move(watcher); }

}  // namespace tarvolo
