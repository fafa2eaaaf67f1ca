// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user's settings live: string values under keys named by paths below the user's root,
// such as "Software\\Tarvolo\\MainWindow". Key paths and value names match whatever their ASCII
// case; an empty value name is the key's default value. The desktop program keeps the values in
// a file, the command line and the tests in memory.

#include <string>
#include <string_view>

namespace tarvolo {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The value's text cut at its first NUL; empty when the key or the value is missing.
  virtual std::string GetRegString(std::string_view key, std::string_view name) const = 0;
  // Writes the value, creating the key (and its parents) when needed. Failures are ignored.
  virtual void SetRegString(std::string_view key, std::string_view name, std::string_view text) = 0;
  // The name of the value at position index (0-based) under the key; empty when the key is
  // missing or has no such value. Values come in the order of their names, the default value
  // last.
  virtual std::string GetRegValueName(std::string_view key, int index) const = 0;
  // Deletes the key with its values and all keys below it.
  virtual void DeleteRegKey(std::string_view key) = 0;
  // True when the key, or a key below it, holds a value.
  virtual bool RegKeyExists(std::string_view key) const = 0;
};

}  // namespace tarvolo
