#pragma once
// The record lines of a team database's text, split into their fields, for the two readers.

#include <string>
#include <string_view>
#include <vector>

#include "text/split_fields.h"

namespace tarvolo::team_lines {

// Field 1 the team name, 2 the record type, 2k+1 and 2k+2 rider k's name and average.
inline constexpr int kFields = 18;

// An empty line holds nothing; a comment line starts, after blanks, with an apostrophe. A line
// of blanks alone is a record (a team with no name).
inline bool IsSkipped(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return line.empty() || (first != std::string_view::npos && line[first] == '\'');
}

// Calls record(lineNumber, fields) for every record line of text (UTF-8), fields 0..18.
template <class Record>
void ForEachRecord(std::string_view text, Record record) {
  std::vector<std::string> fields;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    ++lineNumber;
    if (IsSkipped(line)) continue;
    SplitFields(line, ",", fields, kFields);
    record(lineNumber, fields);
  }
}

}  // namespace tarvolo::team_lines
