// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store held in memory: the command line and the tests use it as it is, and the
// desktop program's file store keeps its values in one.

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_store.h"

namespace tarvolo {

class MemorySettingsStore : public SettingsStore {
 public:
  struct Value {
    std::string Name;  // as first written; empty for the default value
    std::string Text;
  };
  struct Key {
    std::string Path;           // normalised ("Software\\Tarvolo"), spelled as first written
    std::vector<Value> Values;  // in enumeration order
  };

  std::string GetRegString(std::string_view key, std::string_view name) const override;
  void SetRegString(std::string_view key, std::string_view name, std::string_view text) override;
  std::string GetRegValueName(std::string_view key, int index) const override;
  void DeleteRegKey(std::string_view key) override;
  bool RegKeyExists(std::string_view key) const override;

  // Every key that holds a value, in the order the keys were created.
  const std::vector<Key>& Keys() const { return keys_; }
  void Clear() { keys_.clear(); }

 private:
  // Position of the key in keys_, or keys_.size() when it is missing.
  size_t Find(std::string_view key) const;

  std::vector<Key> keys_;
};

// A key path without empty segments or separators at either end: "\\Software\\\\Tarvolo\\"
// gives "Software\\Tarvolo".
std::string NormalizeKeyPath(std::string_view key);

}  // namespace tarvolo
