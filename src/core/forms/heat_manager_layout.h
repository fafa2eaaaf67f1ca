// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the heat manager's controls go, in twips, for the heat being managed. The dialog only
// moves its controls to these places.

#include <array>

#include "engine/meeting_state.h"

namespace tarvolo {

struct HeatMgrLayout {
  int LineupHeight = 0;               // lstLineup
  int FrameTop = 0, FrameHeight = 0;  // fraReplacements
  bool SubstitutesLabelVisible = false;
  int SubstitutesLabelTop = 0;          // lblSubstitutes
  std::array<bool, 4> OptionVisible{};  // optSubstitutes(1..3), element 0 spare
  std::array<int, 4> OptionTop{};
  int ListTop = 0, ListHeight = 0;  // lstSubstitutes
  int InfoTop = 0, InfoHeight = 0;  // pctInfo
  int FormHeight = 0;               // frmHeatMgr
  bool operator==(const HeatMgrLayout&) const = default;
};

// duringHeat: the dialog shows one slot of the pre-race pass (CurSlot != 0).
HeatMgrLayout LayOutHeatMgr(const MeetingState& s, int starters, bool duringHeat);

}  // namespace tarvolo
