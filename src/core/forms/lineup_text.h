// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the heat manager's line-up list: "3.  Ann Able [RI] - R/R", "1.  Nominated Rider".

#include <string>

#include "engine/meeting_state.h"
#include "heatmgr/working_state.h"

namespace tarvolo {

// Extends text with the team tag (" [RI]", " [T3]") when team is not 0 in a team meeting, and with
// the state of the slot's rider: " - R/R" for the team's marked rider, " - Injured" for a rider
// injured out of the meeting, otherwise the mark of his coming ride when it is decided already,
// or the non-starter's mark when he has no average.
void AppendInfo(const HeatMgrWorking& w, const MeetingState& s, int slot, std::string& text,
                int team);

// The entry of lstLineup for a slot: the slot number, a full stop, two spaces and the rider text,
// or a dash (U+2014) for a gate left empty.
std::string LineupEntryText(int slot, const std::string& riderText);

// The heat's name in the dialog's caption: its title, or "Heat " and its number.
std::string HeatName(const MeetingState& s);

}  // namespace tarvolo
