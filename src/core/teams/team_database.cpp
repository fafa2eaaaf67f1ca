// SPDX-License-Identifier: GPL-3.0-or-later
#include "teams/team_database.h"

#include <cmath>
#include <limits>

#include "teams/team_database_lines.h"
#include "text/checked.h"
#include "text/encoding.h"
#include "text/number_mask.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {
namespace {

// A value read from the file as a 32-bit float; values beyond its range become infinite
// rather than undefined, and the editor then treats them as out of range.
float ToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::abs(value) > kLargest)
    return std::copysign(std::numeric_limits<float>::infinity(), value);
  return static_cast<float>(value);
}

// A name as the file holds it: without separators, and without the blanks at its ends that a
// reader trims off anyway, so what is written reads back the same.
std::string NameForFile(std::string_view name) { return TrimSpaces(WithoutRecordSeparators(name)); }

// A team name as its line begins. A line whose first character after blanks is an apostrophe is
// a comment, so an apostrophe there would lose the whole team on reading: it is written as the
// typographic apostrophe instead.
std::string TeamNameForFile(std::string_view name) {
  std::string text = NameForFile(name);
  if (!text.empty() && text[0] == '\'') text.replace(0, 1, "\xE2\x80\x99");
  return text;
}

}  // namespace

FileOutcome ParseTeamFile(std::string_view bytes, std::vector<TeamRecord>& records) {
  if (bytes.empty()) return FileOutcome::Failed("The team database is empty.");
  std::vector<TeamRecord> read;
  std::string failure;
  team_lines::ForEachRecord(DecodeOutsideText(bytes), [&](int line, const auto& fields) {
    if (!failure.empty()) return;
    TeamRecord record;
    record.RecTeamName = fields[1];
    try {
      record.RecType = ReadInt16(fields[2]);
    } catch (const OverflowError&) {
      failure =
          "Line " + std::to_string(line) + ": the record type " + fields[2] + " is out of range.";
      return;
    }
    for (int k = 1; k <= kTeamRiderSlots; ++k) {
      const std::string& name = fields[2 * k + 1];
      const std::string& average = fields[2 * k + 2];
      if (name.empty() && average.empty()) continue;
      record.RecRdrName[k] = name;
      record.RecRdrAvge[k] = ToFloat(ReadNumber(average) / kTeamFileTopAverage);
      ++record.RecNumRdrs;
    }
    read.push_back(std::move(record));
  });
  if (!failure.empty()) return FileOutcome::Failed(failure);
  records = std::move(read);
  return FileOutcome::Ok();
}

FileOutcome LoadTeamFile(const std::string& path, std::vector<TeamRecord>& records) {
  std::string bytes;
  FileOutcome read = ReadWholeFile(path, bytes);
  if (!read) return read;
  return ParseTeamFile(bytes, records);
}

std::string TeamAverageText(float fraction) {
  const float x = fraction * kTeamFileTopAverage;
  if (x == 0 || !(x >= 2 && x <= kTeamFileTopAverage)) return "0.00";
  return FormatMask(x, "0.00", ".");
}

std::string WithoutRecordSeparators(std::string_view name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string kept;
  kept.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (name.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
      i += kByteOrderMark.size() - 1;
    } else if (c != ',' && c != '*' && c != '\r' && c != '\n') {
      kept.push_back(c);
    }
  }
  return kept;
}

std::string TeamFileBytes(const std::vector<TeamRecord>& inDisplayOrder) {
  std::string text;
  for (const TeamRecord& record : inDisplayOrder) {
    text += TeamNameForFile(record.RecTeamName);
    text += ',';
    text += IntText(record.RecType);
    const int riders = std::min<int>(std::max<int>(record.RecNumRdrs, 0), kTeamRiderSlots);
    for (int k = 1; k <= riders; ++k) {
      text += ',';
      text += NameForFile(record.RecRdrName[k]);
      text += ',';
      text += TeamAverageText(record.RecRdrAvge[k]);
    }
    text += "\r\n";
  }
  return EncodeOutsideText(text);
}

FileOutcome SaveTeamFile(const std::string& path, const std::vector<TeamRecord>& inDisplayOrder) {
  return WriteFileAtomically(path, TeamFileBytes(inDisplayOrder));
}

}  // namespace tarvolo
