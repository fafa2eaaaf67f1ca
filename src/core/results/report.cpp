#include "results/report.h"

#include "results/report_parts.h"

namespace tarvolo {

std::string BuildReport(const MeetingState& s) {
  std::string out;
  out.reserve(4096);
  report::AppendHeading(out, s);
  if (s.MaxRidesTaken > 0) report::AppendStandings(out, s, report::SortForReport(s));
  report::AppendHeatTable(out, s);
  return out;
}

}  // namespace tarvolo
