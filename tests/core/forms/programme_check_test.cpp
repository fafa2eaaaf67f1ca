// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/programme_check.h"

#include <gtest/gtest.h>

#include "engine/rider_groups.h"

namespace tarvolo {
namespace {

// Two teams of four; every slot rides in the heats.
MeetingState TwoTeams() {
  MeetingState s;
  s.NumTeams = s.NumGroups = s.ProgGroups = 2;
  s.NumRiders = 4;
  BuildRiderGroups(s);
  s.GroupTitle[1] = "ALPHA";
  s.GroupTitle[2] = "BRAVO";
  for (int r = 1; r <= 8; ++r) {
    s.RiderName[r] = "Rider " + std::to_string(r);
    s.RiderProgRides[r] = 3;
  }
  return s;
}

TEST(ProgrammeProblems, NamesWhatWouldRaceHeatsOfNobody) {
  struct Case {
    const char* what;
    void (*change)(MeetingState&);
    std::vector<std::string> problems;
  } cases[] = {
      {"complete", [](MeetingState&) {}, {}},
      {"a team without a name",
       [](MeetingState& s) { s.GroupTitle[2].clear(); },
       {"Team B has no name."}},
      {"the same team twice",
       [](MeetingState& s) { s.GroupTitle[2] = "ALPHA"; },
       {"Teams A and B are both ALPHA."}},
      {"riders the heats name left empty",
       [](MeetingState& s) {
         s.RiderName[2].clear();
         s.RiderName[4].clear();
       },
       {"Team A: riders 2, 4 ride in the heats but have no name."}},
      {"one rider the heats name left empty",
       [](MeetingState& s) { s.RiderName[5].clear(); },
       {"Team B: rider 1 rides in the heats but has no name."}},
      {"an empty slot the heats do not name",
       [](MeetingState& s) {
         s.RiderName[8].clear();
         s.RiderProgRides[8] = 0;
       },
       {}},
      {"scratch racing asks nothing",
       [](MeetingState& s) {
         s.Players[0] = kScratchRacing;
         s.GroupTitle[1].clear();
       },
       {}},
  };
  for (const Case& c : cases) {
    MeetingState s = TwoTeams();
    c.change(s);
    EXPECT_EQ(ProgrammeProblems(s), c.problems) << c.what;
  }
}

TEST(ProgrammeProblems, AnIndividualMeetingNamesItsEmptyRiders) {
  MeetingState s;
  s.NumRiders = 6;
  BuildRiderGroups(s);
  for (int r = 1; r <= 6; ++r) s.RiderProgRides[r] = 2;
  for (int r : {1, 2, 4, 5}) s.RiderName[r] = "Rider";
  EXPECT_EQ(ProgrammeProblems(s),
            std::vector<std::string>{"Riders 3, 6 ride in the heats but have no name."});
}

}  // namespace
}  // namespace tarvolo
