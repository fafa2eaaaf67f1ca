// SPDX-License-Identifier: GPL-3.0-or-later
// Start Racing: ride records, absent riders, run state, home advantage, starting grid, marks,
// the racing menu; and the rider groups of the programme rows.

#include "config/start_racing.h"

#include <gtest/gtest.h>

#include "engine/rider_groups.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"

namespace tarvolo {
namespace {

TEST(StartRacing, CompletesTheStateThatDependsOnTheEnteredRiders) {
  MeetingState s = test::Meeting(4, 4, 8);
  s.MaxRides = 6;
  s.ResUse = 5;
  s.RdrRepUse = 1;
  s.RRExtraSlot = 1;
  s.RiderAvge[3] = 0;                      // named, no average: absent
  s.RiderName[33].clear();                 // (slot 33 has no name in a meeting of 32)
  s.ProgMarking[9] = std::string(1, '0');  // a script gave ten marks
  s.ProgMarking[10] = std::string(1, '1');
  s.HeatNo = 7;
  Random random(1);
  PrepareRacing(s, random);
  EXPECT_EQ(s.RideCode.Columns(), 8);
  EXPECT_EQ(s.RideReplaced.Columns(), 8);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(s.RiderOrder[i], i);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(s.TeamOrder[i], i);
  EXPECT_EQ(s.RiderAbsent[3], 1);
  EXPECT_EQ(s.RiderAbsent[33], 0);
  EXPECT_EQ(s.RiderAbsent[4], 0);
  EXPECT_EQ(s.CurResUse, 5);
  EXPECT_EQ(s.NomFirst, 1);
  EXPECT_EQ(s.NomLast, 7);
  EXPECT_EQ(s.CurRdrRep, 1);
  EXPECT_EQ(s.ScriptPos, 1);
  EXPECT_EQ(s.HeatNo, 0);
  EXPECT_EQ(s.Scoring, 1);
  EXPECT_EQ(s.NameWidth, 30);
  EXPECT_EQ(s.ProgMarking[11], "2");
  EXPECT_EQ(s.ProgMarking[17], "*");
  EXPECT_EQ(s.ProgMarking[1], "N");
}

TEST(StartRacing, HomeAdvantageForTeamOneOfATeamMeetingOnly) {
  for (int teams : {2, 1}) {
    MeetingState s = test::Meeting(teams, 2, 7, 0.5f);
    s.HomeAdv = 1;
    ApplyHomeAdvantage(s);
    EXPECT_EQ(s.RiderAvge[7], teams == 2 ? static_cast<float>(0.5f * 1.05) : 0.5f);
    EXPECT_EQ(s.RiderAvge[8], 0.5f);
  }
}

TEST(StartRacing, StartingGridChoice) {
  struct Case {
    int chosen;
    double draw;
    int expected;
  } cases[] = {{0, 0.2, 1}, {0, 0.7, 2}, {1, 0.7, 1}, {2, 0.2, 2}, {3, 0.2, 0}};
  for (const auto& c : cases) {
    MeetingState s;
    s.StartGrid = static_cast<int16_t>(c.chosen);
    Random random = Random::Scripted({c.draw});
    DrawStartingGrid(s, random);
    EXPECT_EQ(s.StartGrid, c.expected) << c.chosen;
    EXPECT_EQ(s.CurStartGrid, c.expected) << c.chosen;
  }
}

TEST(StartRacing, MeetingMenuByMode) {
  EXPECT_TRUE(RacingMenu(0).ScratchVisible);
  EXPECT_FALSE(RacingMenu(0).ContinueVisible);
  for (int mode : {1, 2}) {
    EXPECT_FALSE(RacingMenu(mode).ScratchVisible);
    EXPECT_TRUE(RacingMenu(mode).ContinueVisible);
    EXPECT_TRUE(RacingMenu(mode).SepVisible);
    EXPECT_FALSE(RacingMenu(mode).SupportVisible);
    EXPECT_FALSE(RacingMenu(mode).SuspendEnabled);
  }
}

TEST(StartRacing, UnknownMeetingModeShowsTheSeparatorAndRunsNothing) {
  MeetingState s = test::Meeting(2, 2, 7);
  test::SetScript(s, {"Heat 1: A1, B1, A2, B2"});
  s.Players[0] = 3;
  s.MtgState = -1;
  test::ScriptedHost host;
  Random random(1);
  Engine engine(s, host, random);
  StartRacing(engine);
  EXPECT_TRUE(host.menu.SepVisible);  // the rest as the new meeting left it
  EXPECT_FALSE(host.menu.ScratchVisible);
  EXPECT_FALSE(host.menu.ContinueVisible);
  EXPECT_FALSE(host.menu.SupportVisible);
  EXPECT_FALSE(host.menu.SuspendEnabled);
  EXPECT_EQ(s.HeatNo, 0);
  EXPECT_EQ(s.MtgState, -1);
}

TEST(RiderGroups, MembersOfEveryGroupAndNoGroupBeyond) {
  MeetingState s;
  s.NumGroups = 3;
  s.NumRiders = 6;
  s.RiderGroup[30] = 4;
  BuildRiderGroups(s);
  for (int r = 1; r <= 40; ++r) EXPECT_EQ(s.RiderGroup[r], r <= 18 ? (r - 1) / 6 + 1 : 0) << r;
  EXPECT_EQ(s.RiderGroup[0], 0);
}

}  // namespace
}  // namespace tarvolo
