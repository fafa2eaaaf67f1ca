// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored lines of a text file, as the script loader and the team database read them:
// comment lines (first character after leading spaces an apostrophe) and lines of length zero
// are dropped, every other line is kept with its leading and trailing spaces removed. Each
// stored line remembers its line number in the file, so that messages can point at it.

#include <string>
#include <string_view>
#include <vector>

namespace tarvolo {

struct ScriptLine {
  int fileLine = 0;  // 1 for the first line of the file
  std::string text;
};

// The stored lines of a text (already UTF-8). A line ends at a carriage return, a
// carriage-return/line-feed pair or a line feed alone.
std::vector<ScriptLine> StoredScriptLines(std::string_view text);

}  // namespace tarvolo
