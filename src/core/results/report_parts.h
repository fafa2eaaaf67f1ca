#pragma once
// The pieces of the results report, each appending its lines to the text being built.

#include <string>

#include "engine/meeting_state.h"

namespace tarvolo::report {

// Team and rider orders worked out for one report and then thrown away: team[b] is the team
// shown as block b, rider[(g - 1) x NumRiders + e] the slot shown on line e of group g.
struct LocalOrders {
  Upto<int16_t, 9> team{};
  RiderList16 rider{};
};
LocalOrders SortForReport(const MeetingState& s);

// Date, venue and title, then an empty line; nothing at all without a date.
void AppendHeading(std::string& out, const MeetingState& s);

// Every team or group with its riders' scorecards, then the track reserves.
void AppendStandings(std::string& out, const MeetingState& s, const LocalOrders& orders);

// The scorecard of one rider slot shown in block k (k = 0 for the track reserves), without the
// line end.
void AppendScorecard(std::string& out, const MeetingState& s, int slot, int k);

// The heat table: its heading and one line per heat run so far.
void AppendHeatTable(std::string& out, const MeetingState& s);

}  // namespace tarvolo::report
