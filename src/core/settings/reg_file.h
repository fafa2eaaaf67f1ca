// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registry files (.reg) as the program's first-run defaults come: the header "REGEDIT4" or
// "Windows Registry Editor Version 5.00", then [key] lines and "name"="value" lines (@ for the
// key's default value, \\ and \" escapes inside the quotes), ";" comments and blank lines. The
// bytes may be UTF-16LE with its byte-order mark, UTF-8 or Windows-1252. Only keys below
// HKEY_CURRENT_USER and string values are taken; everything else in the file is passed over.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_store.h"

namespace tarvolo {

// One change asked for by a registry file, in the order of the file.
struct RegChange {
  enum class Kind { SetValue, DeleteKey };
  Kind kind = Kind::SetValue;
  std::string Key;   // key path below HKEY_CURRENT_USER, "Software\\Tarvolo"
  std::string Name;  // value name, empty for the key's default value
  std::string Text;  // the value, UTF-8
  bool operator==(const RegChange&) const = default;
};

// The changes a registry file asks for; nullopt when the bytes do not begin with a registry
// file header.
std::optional<std::vector<RegChange>> ParseRegFile(std::string_view bytes);

// Parses the file and applies its changes to the store; false, and the store untouched, when the
// bytes are not a registry file.
bool ImportRegFile(std::string_view bytes, SettingsStore& store);

}  // namespace tarvolo
