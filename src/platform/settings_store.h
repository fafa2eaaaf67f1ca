// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings on disk: registry.ini in the settings folder, one QSettings group per key
// path. Reads come from memory; every change rewrites the whole file through a temporary file
// that replaces the old one, so a crash never leaves half a file. A missing or unreadable file
// gives an empty store, that is, the fallbacks of every setting.

#include <QString>
#include <functional>
#include <memory>

#include "settings/settings_memory_store.h"
#include "settings/settings_store.h"

namespace tarvolo::platform {

// TARVOLO_CONFIG_DIR when set, otherwise $XDG_CONFIG_HOME/Tarvolo.
QString SettingsFolder();
// SettingsFolder() + "/registry.ini".
QString SettingsFilePath();

class IniSettingsStore : public SettingsStore {
 public:
  // ReadOnly: the file is read and never written, and a damaged one is left where it is (the
  // command line reads the user's settings that way); the values then live in memory only.
  enum class Access { ReadWrite, ReadOnly };
  explicit IniSettingsStore(const QString& filePath = SettingsFilePath(),
                            Access access = Access::ReadWrite);

  std::string GetRegString(std::string_view key, std::string_view name) const override;
  void SetRegString(std::string_view key, std::string_view name, std::string_view text) override;
  std::string GetRegValueName(std::string_view key, int index) const override;
  void DeleteRegKey(std::string_view key) override;
  bool RegKeyExists(std::string_view key) const override;

  // Runs change on this store and writes the file once, at the end (SaveSettings, an import).
  void Batch(const std::function<void(SettingsStore&)>& change);

  const QString& FilePath() const { return path_; }
  // False when the last write of the file failed (a full disk, a folder that cannot be
  // written): the file keeps what it held before and the values stay in the store.
  bool Saved() const { return saved_; }

 private:
  void Load();
  void Changed();
  void Flush();

  QString path_;
  Access access_;
  MemorySettingsStore values_;
  bool batching_ = false;
  bool dirty_ = false;
  bool saved_ = true;
};

// Imports default.reg from programFolder when the store has no Software\Tarvolo key yet (the
// program's first run). True when a file was imported; a missing or unreadable file, or one that
// is not a registry file, leaves the store as it was.
bool ImportDefaultsOnFirstRun(IniSettingsStore& store, const QString& programFolder);

// The user's settings store, with the first-run defaults from the program folder imported.
std::unique_ptr<IniSettingsStore> OpenUserSettings();

}  // namespace tarvolo::platform
