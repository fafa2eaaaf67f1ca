// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture's meeting opens in the programme editor with its programme shown in the boxes, as if
// the user had typed the date, venue and title and picked both teams: the user may then change
// the line-ups, the options and the players before Start Racing.

#include "engine/meeting_state.h"
#include "forms/programme_editor.h"

namespace tarvolo::season {

// Puts the programme of `prepared` (its date, venue, title, team names, riders and averages)
// into the editor's boxes, which write it to the editor's meeting state.
void ShowProgramme(ProgrammeEditor& editor, const MeetingState& prepared);

}  // namespace tarvolo::season
