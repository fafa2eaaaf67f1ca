// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Start Racing looks at before the meeting starts: a programme that would race heats of
// nobody (a team without a name, the same team on both sides, a rider slot the heats name but
// the programme leaves empty). The editor lists them and lets the user start anyway or go back.

#include <string>
#include <vector>

#include "engine/meeting_state.h"

namespace tarvolo {

// One line for each problem, in team order; none for a programme that is complete (and none in
// scratch racing or for the support riders, whose rows are optional).
std::vector<std::string> ProgrammeProblems(const MeetingState& s);

}  // namespace tarvolo
