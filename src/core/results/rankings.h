#pragma once
// Rider and team rankings with the count-back tie-break.

#include "engine/meeting_state.h"

namespace tarvolo {

void RankRiderScores(MeetingState& s);
void RankTeamScores(MeetingState& s);

}  // namespace tarvolo
