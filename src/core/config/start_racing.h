// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens once the programme is entered and the user chooses Start Racing: the state that
// depends on the entered riders is completed and the engine takes over. The desktop program
// and the command line both go through StartRacing.

#include "engine/engine.h"
#include "engine/meeting_host.h"
#include "engine/meeting_state.h"
#include "engine/random.h"

namespace tarvolo {

// Ride records for rides 0..MaxRides + 1, identity rankings of riders and teams.
void CreateRideRecords(MeetingState& s);
// A named rider with an average of exactly 0 is absent from the start.
void MarkAbsentRiders(MeetingState& s);
// The interpreter's run state and the report sizes as a meeting begins.
void SetRunningState(MeetingState& s);
// Team 1 (the home team) rides with averages 1.05 times those entered.
void ApplyHomeAdvantage(MeetingState& s);
// A random starting grid becomes inside or outside at random; "all equal" becomes 0.
void DrawStartingGrid(MeetingState& s, Random& random);
// Empty programme marks are filled from the user's defaults.
void FillProgMarking(MeetingState& s);

// All of the above, in order.
void PrepareRacing(MeetingState& s, Random& random);

// The Meeting menu as racing starts in meeting mode `mode` (0 computer, 1 player, 2 scratch).
MeetingMenu RacingMenu(int mode);

// PrepareRacing, the racing menu, then by meeting mode: OrderTeams and RunScript, or one
// scratch race.
void StartRacing(Engine& engine);

}  // namespace tarvolo
