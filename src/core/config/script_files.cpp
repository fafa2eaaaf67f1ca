// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/script_files.h"

#include <filesystem>

#include "files/atomic_write.h"
#include "text/encoding.h"
#include "text/split_fields.h"

namespace tarvolo {

namespace {

constexpr size_t kMaxNameChars = 40;

}  // namespace

std::optional<std::string> ReadScriptBytes(const std::string& path) {
  // Only a plain file is a script: a device or a pipe named as one is never read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadScriptText(const std::string& path) {
  const std::optional<std::string> bytes = ReadScriptBytes(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  return DecodeOutsideText(*bytes);
}

std::string NameOfLine(const std::string& line) {
  std::string rest = line;
  std::vector<std::string> fields;
  SplitFields(rest, "~", fields, 2);
  return FirstChars(fields[2], kMaxNameChars);
}

int NameLineIndex(const std::vector<ScriptLine>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!NameOfLine(lines[i].text).empty()) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string> ScriptDisplayName(const std::string& path) {
  const std::optional<std::string> text = ReadScriptText(path);
  if (!text) return std::nullopt;
  const std::vector<ScriptLine> lines = StoredScriptLines(*text);
  const int index = NameLineIndex(lines);
  return index < 0 ? std::string() : NameOfLine(lines[static_cast<size_t>(index)].text);
}

}  // namespace tarvolo
