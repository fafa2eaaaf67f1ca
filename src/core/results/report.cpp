// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/report.h"

#include "results/report_parts.h"

namespace tarvolo {

namespace {

// Room for the whole report, so that it is written without growing the text on the way.
size_t EstimatedLength(const MeetingState& s) {
  const size_t heatLine = static_cast<size_t>(s.NameWidth > 0 ? s.NameWidth : 0) + 32;
  const size_t riderLine = 48 + 3 * static_cast<size_t>(s.MaxRides > 0 ? s.MaxRides : 0);
  return 256 + heatLine * (kMaxHeats + 2) + riderLine * (kMaxRiderNo + 1) + 64 * kMaxGroups;
}

}  // namespace

std::string BuildReport(const MeetingState& s) {
  std::string out;
  out.reserve(EstimatedLength(s));
  report::AppendHeading(out, s);
  if (s.MaxRidesTaken > 0) report::AppendStandings(out, s, report::SortForReport(s));
  report::AppendHeatTable(out, s);
  return out;
}

}  // namespace tarvolo
