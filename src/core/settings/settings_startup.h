// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does with the file named on its command line: a meeting file (.mtg) is
// resumed, a team database (.tdb) opens in the team editor, a season (.tsn) in the season window,
// anything else is refused with a message; with no file named the About box shows.

#include <string>
#include <vector>

#include "engine/meeting_state.h"

namespace tarvolo {

inline constexpr int16_t kStartupNothing = 0;
inline constexpr int16_t kStartupResumeMeeting = 1;
inline constexpr int16_t kStartupOpenTeamFile = 2;
inline constexpr int16_t kStartupOpenSeason = 3;

// Sets StartupFile to the first argument (the whole of it, spaces included: the desktop hands a
// path over as one argument) and StartupAction by its extension, whatever its case.
void ReadStartupCommand(MeetingState& state, const std::vector<std::string>& arguments);

}  // namespace tarvolo
