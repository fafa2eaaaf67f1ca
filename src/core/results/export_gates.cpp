// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/export_gates.h"

#include "results/report_parts.h"
#include "text/number_reading.h"

namespace tarvolo {

namespace {

constexpr int kFinished = 9;  // lined up and finished, credited with beating nobody

bool Named(const MeetingState& s, int rider) {
  return rider >= 1 && rider <= kMaxRiderNo && !s.RiderName[rider].empty();
}

// True when every named rider of the heat has a gate on record.
bool GatesKnown(const MeetingState& s, int h) {
  for (int p = 1; p <= kMaxSlots; ++p) {
    const auto& place = s.HeatResult[h][p];
    if (Named(s, place[1]) && (place[0] < 1 || place[0] > kMaxSlots)) return false;
  }
  return true;
}

// Points of a finish as heat scoring adds them: the number the mark reads as, for a rider who
// beat somebody.
int FinishPoints(const MeetingState& s, int code) {
  if (code <= kFinished || code > 16) return 0;
  const double points = ReadNumber(report::MarkOf(s, code));
  // Marks are two characters at most, so the value is small; keep nonsense out all the same.
  if (!(points > -1000 && points < 1000)) return 0;
  return RoundHalfEven16(points);
}

}  // namespace

GateTable CountGates(const MeetingState& s) {
  GateTable table;
  const int heats = s.HeatNo < kMaxHeats ? s.HeatNo : kMaxHeats;
  for (int h = 1; h <= heats; ++h) {
    const bool held = s.HeatResult[h][0][1] != 0;
    if (!held || s.HeatScores[h][0] != 0) continue;
    if (!GatesKnown(s, h)) {
      ++table.heatsWithoutGates;
      continue;
    }
    ++table.heats;
    for (int p = 1; p <= kMaxSlots; ++p) {
      const auto& place = s.HeatResult[h][p];
      if (!Named(s, place[1])) continue;
      const int gate = place[0];
      const int code = place[2];
      GateRecord& record = table.gate[gate];
      ++record.rides;
      if (p == 1 && code >= kFinished) ++record.wins;
      record.points += FinishPoints(s, code);
      if (gate > table.gates) table.gates = gate;
    }
  }
  return table;
}

}  // namespace tarvolo
