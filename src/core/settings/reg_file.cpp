// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reg_file.h"

#include <algorithm>

#include "text/ascii_case.h"
#include "text/encoding.h"
#include "text/split_lines.h"

namespace tarvolo {
namespace {

constexpr std::string_view kUserRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kHeaders[] = {"REGEDIT4", "Windows Registry Editor Version 5.00"};

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string DecodeRegBytes(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16LeToUtf8(bytes.substr(2));
  return DecodeOutsideText(bytes);
}

// The quoted string that starts at text[pos] ('"'), with \\ and \" undone; pos moves past the
// closing quote. False when the closing quote is missing.
bool ReadQuoted(std::string_view text, size_t& pos, std::string& out) {
  out.clear();
  for (size_t i = pos + 1; i < text.size(); ++i) {
    if (text[i] == '"') {
      pos = i + 1;
      return true;
    }
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) ++i;
    out.push_back(text[i]);
  }
  return false;
}

// The key path below HKEY_CURRENT_USER that a [key] line names; nullopt for the root itself or
// a key under another root.
std::optional<std::string> UserKeyPath(std::string_view name) {
  const size_t slash = name.find('\\');
  if (slash == std::string_view::npos || !SameTextNoCase(name.substr(0, slash), kUserRoot)) {
    return std::nullopt;
  }
  return std::string(name.substr(slash + 1));
}

enum class ValueLine { Taken, Skipped, Continues };

// A "name"="value" or @="value" line under key. Values of other types (dword:, hex:) are passed
// over; Continues says that such a value goes on in the next line.
ValueLine ReadValueLine(std::string_view line, const std::string& key,
                        std::vector<RegChange>& changes) {
  RegChange change{RegChange::Kind::SetValue, key, {}, {}};
  size_t pos = 1;  // past the "@" of the default value
  if (line[0] == '"') {
    pos = 0;
    if (!ReadQuoted(line, pos, change.Name)) return ValueLine::Skipped;
  }
  std::string_view rest = TrimBlanks(line.substr(pos));
  if (rest.empty() || rest[0] != '=') return ValueLine::Skipped;
  rest = TrimBlanks(rest.substr(1));
  if (rest.empty() || rest[0] != '"') {
    return (!rest.empty() && rest.back() == '\\') ? ValueLine::Continues : ValueLine::Skipped;
  }
  pos = 0;
  if (!ReadQuoted(rest, pos, change.Text)) return ValueLine::Skipped;
  if (!key.empty()) changes.push_back(std::move(change));
  return ValueLine::Taken;
}

}  // namespace

std::optional<std::vector<RegChange>> ParseRegFile(std::string_view bytes) {
  const std::string text = DecodeRegBytes(bytes);
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.empty() ||
      std::none_of(std::begin(kHeaders), std::end(kHeaders),
                   [&](std::string_view h) { return SameTextNoCase(TrimBlanks(lines[0]), h); })) {
    return std::nullopt;
  }

  std::vector<RegChange> changes;
  std::string key;  // empty while the current key is not one of the user's
  bool continuing = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = TrimBlanks(lines[i]);
    if (continuing) {  // the rest of a hex value spread over several lines
      continuing = !line.empty() && line.back() == '\\';
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.rfind(']');
      std::string_view name =
          close == std::string_view::npos ? std::string_view() : line.substr(1, close - 1);
      const bool remove = !name.empty() && name[0] == '-';
      if (remove) name.remove_prefix(1);
      const std::optional<std::string> path = UserKeyPath(name);
      key = (path && !remove) ? *path : std::string();
      if (path && remove) changes.push_back(RegChange{RegChange::Kind::DeleteKey, *path, {}, {}});
    } else if (line[0] == '"' || line[0] == '@') {
      continuing = ReadValueLine(line, key, changes) == ValueLine::Continues;
    }
  }
  return changes;
}

bool ImportRegFile(std::string_view bytes, SettingsStore& store) {
  const std::optional<std::vector<RegChange>> changes = ParseRegFile(bytes);
  if (!changes) return false;
  for (const RegChange& change : *changes) {
    if (change.kind == RegChange::Kind::DeleteKey) {
      store.DeleteRegKey(change.Key);
    } else {
      store.SetRegString(change.Key, change.Name, change.Text);
    }
  }
  return true;
}

}  // namespace tarvolo
