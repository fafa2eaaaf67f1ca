// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture raced in the desktop program (the user may have changed the line-ups or managed a
// team) becomes the season's record of it only once its meeting is over: the team scores are
// then final. The record is made from the finished meeting as it stands.

#include "engine/meeting_state.h"
#include "season/season.h"

namespace tarvolo::season {

// A fixture's meeting as the desktop program races it: the prepared meeting with the user's
// own settings (the team database, defaults and window placement of `user`) in place of the
// built-in ones, in the programme editor.
MeetingState WithUserSettings(const MeetingState& prepared, const MeetingState& user);

// The meeting's programme is over with no runoff left to decide, so its result is final.
bool MeetingResultFinal(const MeetingState& meeting);

// The record of fixture `number` from its finished meeting, as racing the fixture on the command
// line records it: team 1 is the home team, team 2 the away team, with the meeting file's bytes
// and report as they are now. Throws std::invalid_argument for a fixture the season does not
// have.
RacedFixture RecordOfMeeting(const SeasonState& season, int number, const MeetingState& meeting);

}  // namespace tarvolo::season
