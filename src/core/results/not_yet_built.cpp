// Placeholders for the standings procedures that the interpreter already dispatches but that
// are still being built. Each one moves out of this file into its own when it is written; the
// file goes once it is empty. Nothing here is finished work.

#include "engine/engine.h"
#include "results/rankings.h"
#include "results/report.h"

namespace tarvolo {

std::string BuildReport(const MeetingState&) { return std::string(); }
MeetingMenu UpdateMeetingMenu(const MeetingState&) { return MeetingMenu{}; }
void RankRiderScores(MeetingState&) {}
void RankTeamScores(MeetingState&) {}

}  // namespace tarvolo
