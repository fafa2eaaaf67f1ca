#include "teams/team_database.h"

#include <cmath>
#include <limits>

#include "teams/team_database_lines.h"
#include "text/checked.h"
#include "text/encoding.h"
#include "text/number_mask.h"
#include "text/number_reading.h"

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
  std::string kept;
  kept.reserve(name.size());
  for (char c : name)
    if (c != ',' && c != '*' && c != '\r' && c != '\n') kept.push_back(c);
  return kept;
}

std::string TeamFileBytes(const std::vector<TeamRecord>& inDisplayOrder) {
  std::string text;
  for (const TeamRecord& record : inDisplayOrder) {
    text += WithoutRecordSeparators(record.RecTeamName);
    text += ',';
    text += IntText(record.RecType);
    const int riders = std::min<int>(std::max<int>(record.RecNumRdrs, 0), kTeamRiderSlots);
    for (int k = 1; k <= riders; ++k) {
      text += ',';
      text += WithoutRecordSeparators(record.RecRdrName[k]);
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
