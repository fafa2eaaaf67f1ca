#include "app/meeting_file_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/new_meeting_reset.h"
#include "config/script_loader_lines.h"
#include "config/script_loader_passes.h"
#include "text/checked.h"

namespace tarvolo {
namespace {

constexpr int kLastRideCode = 17;
constexpr int kLastRunoffBlock = 3;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

template <class List>
bool AllInRange(const List& list, int low, int high) {
  return std::all_of(list.begin(), list.end(), [&](int v) { return InRange(v, low, high); });
}

// Elements first..first + count - 1 of order hold exactly the numbers first..first + count - 1.
template <class List>
bool PermutesItsOwnBlock(const List& order, int first, int count) {
  std::vector<bool> seen(static_cast<size_t>(count), false);
  for (int i = first; i < first + count; ++i) {
    const int value = order[i] - first;
    if (!InRange(value, 0, count - 1) || seen[value]) return false;
    seen[value] = true;
  }
  return true;
}

bool ShapeIsSound(const MeetingState& s) {
  const int lastLine = static_cast<int>(s.Script.size()) - 1;
  return lastLine >= 0 && InRange(s.MaxRides, 0, kMaxRideColumns) &&
         InRange(s.NumTeams, 1, kMaxGroups) && InRange(s.NumGroups, 1, kMaxGroups) &&
         InRange(s.NumRiders, 0, kMaxRiderNo) && s.NumGroups * s.NumRiders <= kMaxRiderNo &&
         InRange(s.HeatNo, 0, kMaxHeats) && InRange(s.HeatSize, 0, kMaxSlots) &&
         InRange(s.ScriptPos, 0, std::max(lastLine, 1)) &&
         InRange(s.RunoffsPending, 0, kLastRunoffBlock) &&
         InRange(s.RunoffTable[0][0], 0, kLastRunoffBlock);
}

bool RiderNumbersAreSound(const MeetingState& s) {
  if (!AllInRange(s.AvgeOrder, 0, kMaxRiderNo) || !AllInRange(s.RiderOrder, 0, kMaxRiderNo) ||
      !AllInRange(s.RiderGroup, 0, kMaxGroups) || !AllInRange(s.TeamOrder, 0, kMaxGroups) ||
      !AllInRange(s.ProgHeats, 0, kMaxHeats))
    return false;
  for (const auto& marked : s.TeamRR)
    if (!InRange(marked[1], 0, kMaxRiderNo) || !InRange(marked[2], 0, kMaxRiderNo)) return false;
  for (int slot = 1; slot <= kMaxSlots; ++slot)
    for (int column = 1; column <= 3; ++column)
      if (!InRange(s.HeatLineup[slot][column], 0, kMaxRiderNo)) return false;
  for (const auto& heat : s.HeatResult) {
    if (!InRange(heat[0][2], 0, kMaxSlots)) return false;
    for (int place = 1; place <= kMaxSlots; ++place)
      if (!InRange(heat[place][1], 0, kMaxRiderNo) || !InRange(heat[place][2], 0, kLastRideCode))
        return false;
  }
  return true;
}

// The ride being raced is ride RiderRides + 1, so rides taken never pass MaxRides.
bool RideRecordsAreSound(const MeetingState& s) {
  if (!AllInRange(s.RiderRides, 0, s.MaxRides)) return false;
  for (int rider = 0; rider <= kMaxRiderNo; ++rider)
    for (int ride = 1; ride <= s.MaxRides + 1; ++ride)
      if (!InRange(s.RideCode.At(rider, ride), 0, kLastRideCode)) return false;
  return true;
}

bool OrdersAreSound(const MeetingState& s) {
  for (int g = 1; g <= s.NumGroups; ++g)
    if (!PermutesItsOwnBlock(s.RiderOrder, (g - 1) * s.NumRiders + 1, s.NumRiders)) return false;
  return PermutesItsOwnBlock(s.TeamOrder, 1, s.NumGroups);
}

}  // namespace

bool IsSoundMeeting(const MeetingState& s) {
  return ShapeIsSound(s) && RiderNumbersAreSound(s) && RideRecordsAreSound(s) &&
         OrdersAreSound(s) && std::all_of(s.RiderAvge.begin(), s.RiderAvge.end(), [](float a) {
           return std::isfinite(a);
         });
}

int16_t RecoverRdrRepUse(const MeetingState& s) {
  if (s.NumTeams <= 1) return 0;
  // The stored lines are read by the loader's own header pass and validation, on rules reset
  // as for a new meeting, so the value is the one loading the script gave.
  std::vector<ScriptLine> lines;
  for (size_t i = 1; i < s.Script.size(); ++i) lines.push_back({static_cast<int>(i), s.Script[i]});
  const int nameIndex = NameLineIndex(lines);
  const int nameLine = nameIndex < 0 ? 0 : lines[static_cast<size_t>(nameIndex)].fileLine;
  MeetingState rules;
  ResetForNewMeeting(rules);
  HeaderSources sources;
  std::vector<ScriptWarning> warnings;
  try {
    ReadHeaderKeywords(rules, lines, nameLine, sources, warnings);
    ValidateCompetitionRules(rules, sources, warnings);
  } catch (const ScriptLoadFailure&) {
    return 0;  // such a script does not load, so it never runs with rider replacement
  } catch (const OverflowError&) {
    return 0;
  }
  // Against the meeting as it stands: its regular slots, without the extra one.
  const int regularSlots = s.NumRiders - (s.RRExtraSlot == 1 ? 1 : 0);
  if (rules.RdrRepUse < 0 || rules.RdrRepUse > regularSlots - 1) return 0;
  return rules.RdrRepUse;
}

}  // namespace tarvolo
