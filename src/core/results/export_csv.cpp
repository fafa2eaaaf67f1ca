// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/export_csv.h"

#include <vector>

#include "results/report_parts.h"
#include "text/number_mask.h"

namespace tarvolo {

namespace {

constexpr std::string_view kRecordEnd = "\r\n";

// Builds one record field by field.
class CsvRecord {
 public:
  explicit CsvRecord(std::string& out) : out_(out) {}
  ~CsvRecord() { out_ += kRecordEnd; }
  CsvRecord(const CsvRecord&) = delete;
  CsvRecord& operator=(const CsvRecord&) = delete;

  CsvRecord& operator<<(std::string_view text) {
    Separate();
    out_ += CsvField(text);
    return *this;
  }
  CsvRecord& operator<<(long long number) { return *this << std::string_view(IntText(number)); }
  CsvRecord& operator<<(int number) { return *this << static_cast<long long>(number); }

 private:
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string& out_;
  bool first_ = true;
};

int Rides(const MeetingState& s) { return s.MaxRides > 0 ? s.MaxRides : 0; }

int HeatsRun(const MeetingState& s) { return s.HeatNo < kMaxHeats ? s.HeatNo : kMaxHeats; }

// The last place of any heat that holds a named rider: the heat rows' width.
int PlacesShown(const MeetingState& s) {
  int places = 0;
  for (int h = 1; h <= HeatsRun(s); ++h)
    for (int p = 1; p <= kMaxSlots; ++p) {
      const int rider = s.HeatResult[h][p][1];
      if (p > places && rider >= 1 && rider <= kMaxRiderNo && !s.RiderName[rider].empty())
        places = p;
    }
  return places;
}

void AppendRiders(std::string& out, const MeetingState& s) {
  {
    CsvRecord header(out);
    header << "Group"
           << "Position"
           << "Name";
    for (int ride = 1; ride <= Rides(s); ++ride) header << "Ride " + IntText(ride);
    header << "Points"
           << "Bonus"
           << "Total"
           << "Note";
  }
  const report::LocalOrders orders = report::SortForReport(s);
  const int blocks = report::StandingsBlockCount(s);
  std::string mark;
  for (int b = 1; b <= blocks; ++b) {
    const report::StandingsBlock block = report::BlockLines(s, orders, b);
    for (int i = 0; i < block.count; ++i) {
      const report::StandingsLine& line = block.line[i];
      const int slot = line.slot;
      if (s.RiderName[slot].empty()) continue;
      CsvRecord row(out);
      row << s.GroupTitle[block.team];
      if (line.number == 0) {
        row << "R";
      } else {
        row << line.number;
      }
      row << s.RiderName[slot];
      for (int ride = 1; ride <= Rides(s); ++ride) {
        mark.clear();
        report::AppendRideMark(mark, s, slot, ride);
        row << mark;
      }
      const int points = s.RideCode.At(slot, 0);
      const int bonus = s.RideBonus.At(slot, 0);
      row << points << bonus << points + bonus;
      const std::string_view instead = report::ScorecardInstead(s, slot, block.team);
      row << (instead.empty() ? report::AbsenceMark(s.RiderAbsent[slot]) : instead);
    }
  }
}

void AppendHeats(std::string& out, const MeetingState& s) {
  const int places = PlacesShown(s);
  const bool columns = report::HasHeatColumns(s);
  {
    CsvRecord header(out);
    header << "Heat"
           << "Result";
    for (int p = 1; p <= places; ++p) header << "Place " + IntText(p) << "Mark " + IntText(p);
    if (columns && s.NumTeams == 2)
      for (int k = 1; k <= 2; ++k) header << report::TeamColumnHeading(s, k) + " heat";
    if (columns)
      for (int k = 1; k <= s.NumTeams; ++k) header << report::TeamColumnHeading(s, k) + " total";
  }
  std::string result;
  for (int h = 1; h <= HeatsRun(s); ++h) {
    CsvRecord row(out);
    row << h;
    const bool held = s.HeatResult[h][0][1] != 0;
    result.clear();
    if (held) {
      report::AppendHeatResult(result, s, h);
    } else {
      result = "Race not held";
    }
    row << result;
    for (int p = 1; p <= places; ++p) {
      const auto& place = s.HeatResult[h][p];
      const int rider = place[1];
      const bool named = held && rider >= 1 && rider <= kMaxRiderNo && !s.RiderName[rider].empty();
      row << (named ? std::string_view(s.RiderName[rider]) : std::string_view());
      row << (named ? report::MarkOf(s, place[2]) : std::string_view());
    }
    if (!columns) continue;
    // An unscored race (a support race) leaves the score columns empty.
    const bool scored = s.HeatScores[h][0] == 0;
    if (s.NumTeams == 2)
      for (int k = 3; k <= 4; ++k)
        row << (scored ? std::string_view(IntText(s.HeatScores[h][k])) : std::string_view());
    for (int k = 1; k <= s.NumTeams; ++k)
      row << (scored ? std::string_view(IntText(s.HeatScores[h][k])) : std::string_view());
  }
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string ExportCsv(const MeetingState& s) {
  std::string out;
  AppendRiders(out, s);
  out += kRecordEnd;
  AppendHeats(out, s);
  return out;
}

}  // namespace tarvolo
