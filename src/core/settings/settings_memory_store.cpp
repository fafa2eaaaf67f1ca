// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_memory_store.h"

#include <algorithm>

#include "text/ascii_case.h"

namespace tarvolo {
namespace {

// Enumeration order of a key's values: by name whatever its case, the default value last, so
// that an unnamed value never hides the named ones that an enumeration walks through.
bool EnumeratesBefore(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return !a.empty() && b.empty();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
  });
}

// True when path is key itself or lies below it.
bool IsAtOrBelow(std::string_view path, std::string_view key) {
  if (path.size() < key.size() || !SameTextNoCase(path.substr(0, key.size()), key)) return false;
  return path.size() == key.size() || path[key.size()] == '\\';
}

}  // namespace

std::string NormalizeKeyPath(std::string_view key) {
  std::string path;
  size_t start = 0;
  while (start <= key.size()) {
    size_t end = key.find('\\', start);
    if (end == std::string_view::npos) end = key.size();
    if (end > start) {
      if (!path.empty()) path += '\\';
      path.append(key.substr(start, end - start));
    }
    start = end + 1;
  }
  return path;
}

size_t MemorySettingsStore::Find(std::string_view key) const {
  const std::string path = NormalizeKeyPath(key);
  size_t i = 0;
  while (i < keys_.size() && !SameTextNoCase(keys_[i].Path, path)) ++i;
  return i;
}

std::string MemorySettingsStore::GetRegString(std::string_view key, std::string_view name) const {
  const size_t at = Find(key);
  if (at == keys_.size()) return std::string();
  for (const Value& v : keys_[at].Values) {
    if (SameTextNoCase(v.Name, name)) return v.Text.substr(0, v.Text.find('\0'));
  }
  return std::string();
}

void MemorySettingsStore::SetRegString(std::string_view key, std::string_view name,
                                       std::string_view text) {
  const std::string path = NormalizeKeyPath(key);
  if (path.empty()) return;  // the root itself holds none of the program's values
  const size_t at = Find(path);
  if (at == keys_.size()) keys_.push_back(Key{path, {}});
  std::vector<Value>& values = keys_[at].Values;
  for (Value& v : values) {
    if (SameTextNoCase(v.Name, name)) {
      v.Text = std::string(text);
      return;
    }
  }
  auto before = std::find_if(values.begin(), values.end(),
                             [&](const Value& v) { return EnumeratesBefore(name, v.Name); });
  values.insert(before, Value{std::string(name), std::string(text)});
}

std::string MemorySettingsStore::GetRegValueName(std::string_view key, int index) const {
  const size_t at = Find(key);
  if (at == keys_.size() || index < 0) return std::string();
  const std::vector<Value>& values = keys_[at].Values;
  return static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)].Name
                                                    : std::string();
}

void MemorySettingsStore::DeleteRegKey(std::string_view key) {
  const std::string path = NormalizeKeyPath(key);
  if (path.empty()) return;  // the root cannot be deleted
  std::erase_if(keys_, [&](const Key& k) { return IsAtOrBelow(k.Path, path); });
}

bool MemorySettingsStore::RegKeyExists(std::string_view key) const {
  const std::string path = NormalizeKeyPath(key);
  if (path.empty()) return true;
  return std::any_of(keys_.begin(), keys_.end(),
                     [&](const Key& k) { return IsAtOrBelow(k.Path, path); });
}

}  // namespace tarvolo
