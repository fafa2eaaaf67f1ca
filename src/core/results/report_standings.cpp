#include "results/rankings.h"
#include "results/report_parts.h"
#include "results/report_text.h"
#include "text/number_mask.h"

namespace tarvolo::report {

namespace {

constexpr int kNameColumn = 26;  // a name and its dots

bool Individual(const MeetingState& s) { return s.NumTeams == 1; }

// Reserves of a single group whose scores do not count: they stay unsorted at its end.
int UnplacedInGroup(const MeetingState& s) {
  return s.NumGroups == 1 && s.ResPlacings == 2 ? s.NumReserves : 0;
}

// Track reserves listed in their own block after the groups. They exist only beside several
// groups: after a single group the slots hold the support riders.
int TrackReserves(const MeetingState& s) {
  return s.ResPlacings == 2 && s.NumGroups > 1 ? s.NumReserves : 0;
}

void AppendBlockHeading(std::string& out, const MeetingState& s, int b, int k) {
  if (Individual(s) && s.NumGroups >= 2 && b <= s.NumGroups) {
    out += ' ';
    out += s.GroupTitle[b];
    out += ' ';
    out += kLineEnd;
    return;
  }
  const std::string& title = s.GroupTitle[k];
  if (title.empty()) return;
  out += ' ';
  out += title;
  out += ' ';
  out += IntText(s.TeamPoints[k]);
  if (s.TeamExtraPts[k] > 0) {
    out += " (";
    out += IntText(s.TeamPoints[k] + s.TeamExtraPts[k]);
    out += ')';
  }
  out += kLineEnd;
}

void AppendRiderLine(std::string& out, const MeetingState& s, int slot, int k) {
  const std::string& name = s.RiderName[slot];
  out += name;
  AppendFill(out, '.', kNameColumn - TextWidth(name));
  out += ' ';
  AppendScorecard(out, s, slot, k);
  out += kLineEnd;
}

}  // namespace

LocalOrders SortForReport(const MeetingState& s) {
  LocalOrders orders;
  for (int i = 0; i < static_cast<int>(orders.team.size()); ++i)
    orders.team[i] = static_cast<int16_t>(i);
  for (int i = 0; i < static_cast<int>(orders.rider.size()); ++i)
    orders.rider[i] = static_cast<int16_t>(i);
  if (Individual(s)) {
    const int placed = s.NumRiders - UnplacedInGroup(s);
    for (int g = 1; g <= s.NumGroups; ++g) {
      const int first = (g - 1) * s.NumRiders + 1;
      if (first + placed - 1 > kMaxRiderNo) break;
      SortByPasses(&orders.rider[first], placed,
                   [&](int b, int a) { return RiderAboveByCountback(s, b, a); });
    }
  } else if (s.NumTeams >= 3 && s.NumTeams <= kMaxGroups) {
    // Two teams are always listed home team first.
    SortByPasses(&orders.team[1], s.NumTeams, [&](int b, int a) { return TeamAbove(s, b, a); });
  }
  return orders;
}

void AppendStandings(std::string& out, const MeetingState& s, const LocalOrders& orders) {
  const int labelDigits = DigitCount(s.NumRiders);
  const int groups = s.NumGroups < kMaxGroups ? s.NumGroups : kMaxGroups;
  const bool singleGroupReserves = Individual(s) && s.NumGroups == 1 && s.ResPlacings == 2;

  for (int b = 1; b <= groups; ++b) {
    const int k = orders.team[b];
    AppendBlockHeading(out, s, b, k);
    for (int e = 1; e <= s.NumRiders; ++e) {
      const int position = (k - 1) * s.NumRiders + e;
      if (position > kMaxRiderNo) break;
      const int slot = orders.rider[position];
      const bool named = !s.RiderName[slot].empty();
      if (singleGroupReserves && e > s.NumRiders - s.NumReserves) {
        if (!named) continue;
        AppendFill(out, ' ', labelDigits);
        out += "R. ";
      } else {
        // The extra slot waits, unlisted, until a rider is put in it for rider replacement.
        if (!named && s.RRExtraSlot == 1 && e == s.NumRiders) continue;
        AppendRight(out, e, labelDigits + 1);
        out += ". ";
        if (!named) {
          out += kLineEnd;
          continue;
        }
      }
      AppendRiderLine(out, s, slot, k);
    }
    out += kLineEnd;
  }

  bool anyReserve = false;
  const int reserves = TrackReserves(s);
  for (int e = 1; e <= reserves; ++e) {
    const int slot = s.GroupSlots() + e;
    if (slot > kMaxRiderNo) break;
    if (s.RiderName[slot].empty()) continue;
    anyReserve = true;
    out += " R. ";
    AppendRiderLine(out, s, slot, 0);
  }
  if (anyReserve) out += kLineEnd;
}

}  // namespace tarvolo::report
