// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record lines of a team database's text, split into their fields, for the two readers.
// Which lines are records is the rule of a script's stored lines: a line of length zero and a
// comment line (an apostrophe after leading blanks) are skipped, every other line counts, so a
// line of blanks alone is a team with no name. Fields are trimmed, so trimming the line first
// changes nothing.

#include <string>
#include <string_view>
#include <vector>

#include "text/control_characters.h"
#include "text/split_fields.h"
#include "text/stored_lines.h"

namespace tarvolo::team_lines {

// Field 1 the team name, 2 the record type, 2k+1 and 2k+2 rider k's name and average.
inline constexpr int kFields = 18;

// Calls record(lineNumber, fields) for every record line of text (UTF-8), fields 0..18.
// Control characters (a tab, an escape) are left out of every field, as the programme editor's
// boxes refuse them.
template <class Record>
void ForEachRecord(std::string_view text, Record record) {
  std::vector<std::string> fields;
  for (ScriptLine& line : StoredScriptLines(text)) {
    SplitFields(line.text, ",", fields, kFields);
    for (std::string& field : fields) field = TrimSpaces(WithoutControlCharacters(field));
    record(line.fileLine, fields);
  }
}

}  // namespace tarvolo::team_lines
