// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/stored_lines.h"

#include "text/split_fields.h"
#include "text/split_lines.h"

namespace tarvolo {
namespace {

bool IsCommentLine(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  return first != std::string_view::npos && line[first] == '\'';
}

}  // namespace

std::vector<ScriptLine> StoredScriptLines(std::string_view text) {
  std::vector<ScriptLine> lines;
  int fileLine = 0;
  for (const std::string_view line : SplitLines(text)) {
    ++fileLine;
    if (!line.empty() && !IsCommentLine(line)) lines.push_back({fileLine, TrimSpaces(line)});
  }
  return lines;
}

}  // namespace tarvolo
