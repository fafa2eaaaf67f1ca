// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/season_programme.h"

#include <cstdio>

#include "teams/team_database.h"

namespace tarvolo::season {

void ShowProgramme(ProgrammeEditor& editor, const MeetingState& prepared) {
  CalendarDate day;
  std::sscanf(prepared.MtgDate.c_str(), "%d/%d/%d", &day.day, &day.month, &day.year);
  editor.SetDateText(prepared.MtgDate, day);
  editor.LeaveDate(day);
  editor.SetVenueText(prepared.MtgVenue);
  editor.LeaveVenue();
  editor.SetTitleText(prepared.MtgTitle);
  editor.LeaveTitle();
  // Each team as the team chooser would pick it, its riders' averages back on the team
  // database's scale.
  for (int t = 1; t <= prepared.ProgGroups && t <= kMaxGroups; ++t) {
    TeamListTeam team;
    team.Name = prepared.GroupTitle[t];
    for (int n = 1; n <= kTeamRiderSlots && n <= prepared.NumRiders; ++n) {
      const int slot = prepared.RiderNum(t, n);
      if (slot < 1 || slot > kMaxRiderNo) break;
      team.RdrName[n] = prepared.RiderName[slot];
      team.RdrAvge[n] = prepared.RiderAvge[slot] * kTeamFileTopAverage;
    }
    editor.PickTeam(t, team);
  }
}

}  // namespace tarvolo::season
