// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Durable saves: what a save wrote is flushed from the system's caches to the disk itself, the
// new file before it replaces the old one and the folder after, so that a power cut straight
// after a save finds either the old file or the new one whole, never an empty file. The one
// place the program asks the operating system (POSIX) for more than the standard library.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tarvolo {

// Flushes an open file, written and fflush-ed, to the disk; false when the disk reports an
// error (the file's contents cannot be trusted then).
bool SyncFileToDisk(std::FILE* file, const std::string& path);

// Flushes a folder's entries (a file renamed into it) to the disk. Folders that cannot be
// flushed (some file systems refuse) are left as they are.
void SyncFolderToDisk(const std::string& folder);

// For tests: called with "file" or "folder" and the path just before each flush.
using DiskSyncWatcher = std::function<void(std::string_view what, const std::string& path)>;
void WatchDiskSyncs(DiskSyncWatcher watcher);

}  // namespace tarvolo
