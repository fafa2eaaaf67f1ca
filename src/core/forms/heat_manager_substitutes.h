// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heat manager's substitutes frame (lstSubstitutes, its captions, cmdWithdraw and cmdRestore):
// which riders a player may put into the selected line-up slot with the selected kind of
// substitution, or the one message that says why nobody can be chosen. Recomputed from scratch on
// every call, so a rider put into one slot drops out of the other slots' lists at once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/meeting_state.h"
#include "heatmgr/working_state.h"

namespace tarvolo {

// One entry of lstSubstitutes: "Ann Able (7.25)", "Tom Track (6.00), TR" or "Rider Replacement",
// with the rider slot as its item data.
struct SubEntry {
  std::string Text;
  int16_t Rider = 0;
  bool operator==(const SubEntry&) const = default;
};

struct SubListResult {
  bool WithdrawEnabled = false;  // cmdWithdraw
  bool RestoreEnabled = false;   // cmdRestore
  // New captions; an unset caption is left as it was.
  std::optional<std::string> FrameCaption;        // fraReplacements
  std::optional<std::string> SubstitutesCaption;  // lblSubstitutes
  std::optional<std::string> FirstOptionCaption;  // optSubstitutes(1)
  // true: lstSubstitutes shows Entries; false: pctInfo shows Info and Entries is empty.
  bool ShowList = false;
  std::vector<SubEntry> Entries;
  std::string Info;  // lblInfo
};

// w.SelSlot must be a slot 1..8. Reads w and s only.
SubListResult UpdateSubList(const HeatMgrWorking& w, const MeetingState& s);

// How far team t is behind the leading team: the largest TeamPoints of the meeting's teams minus
// the team's own.
int PointsInArrears(const MeetingState& s, int team);

}  // namespace tarvolo
