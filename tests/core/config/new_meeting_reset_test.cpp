// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/new_meeting_reset.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

TEST(ResetForNewMeeting, RulesGoBackToOneGroupOfFortyWithTheUsersDefaults) {
  MeetingState s;
  s.DefMaxAvge = 15;
  s.DefTmScoring = 1;
  s.DefStartGrid = 3;
  s.DefHomeAdv = 1;
  s.NumTeams = s.NumGroups = s.ProgGroups = 4;
  s.NumRiders = 7;
  s.ResPlacings = 2;
  s.NumReserves = s.MinRides = s.MaxRides = s.ResMaxRides = s.ResUse = s.Runoffs = 3;
  s.BonusPts = s.TacSubUse = s.RdrRepUse = s.RRExtraSlot = s.SpclRaces = s.TeamRecType = 1;
  s.TacSubPts = 6;
  s.SpclRaceTitle = "Final";
  s.RunoffCheckPos = 4;
  s.SupportFlag = 1;
  s.SupportRiders = 5;
  s.MainHeats = 13;
  s.HeatSize = 6;

  ResetForNewMeeting(s);

  EXPECT_EQ(s.NumTeams, 1);
  EXPECT_EQ(s.NumGroups, 1);
  EXPECT_EQ(s.ProgGroups, 1);
  EXPECT_EQ(s.NumRiders, 40);
  for (int16_t v : {s.ResPlacings, s.NumReserves, s.MinRides, s.MaxRides, s.ResMaxRides, s.ResUse,
                    s.Runoffs, s.BonusPts, s.TacSubUse, s.TacSubPts, s.RdrRepUse, s.RRExtraSlot,
                    s.SpclRaces, s.TeamRecType, s.SupportFlag, s.SupportRiders, s.MainHeats}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(s.SpclRaceTitle, "");
  EXPECT_EQ(s.MaxAverage, 15);
  EXPECT_EQ(s.TmScoring, 1);
  EXPECT_EQ(s.StartGrid, 3);
  EXPECT_EQ(s.HomeAdv, 1);
  EXPECT_EQ(s.RunoffCheckPos, 2);
  EXPECT_EQ(s.HeatSize, 4);
}

TEST(ResetForNewMeeting, EveryListOfThePreviousMeetingIsEmptied) {
  MeetingState s;
  s.MtgDate = "12/10/1998";
  s.MtgVenue = "Town Park";
  s.MtgTitle = "Challenge";
  s.Players[0] = 2;
  s.Players[9] = 1;
  s.RiderName[40] = "Ann Able";
  s.RiderAvge[1] = 0.5f;
  s.AvgeOrder[3] = s.RiderRides[3] = s.RiderProgRides[40] = s.RiderAbsent[2] = 1;
  s.NomUsed[5] = s.RRUsed[6] = s.TacSubUsed[7] = s.ProgHeats[0] = 1;
  s.GroupTitle[9] = "LIONS";
  s.TeamPoints[1] = s.TeamExtraPts[2] = 3;
  s.RunoffTable[3][2] = 1;
  s.RiderCountback[40][8] = 2;
  s.TeamCountback[9][0] = 2;
  s.TeamRR[9][2] = 4;
  s.ProgMarking[17] = "B";
  s.HeatResult[40][8][2] = 9;
  s.HeatScores[40][4] = 9;
  s.Script = {"", "NUMTEAMS=2", "1: A1, B1"};

  ResetForNewMeeting(s);

  const MeetingState fresh;
  EXPECT_EQ(s.MtgDate + s.MtgVenue + s.MtgTitle, "");
  EXPECT_EQ(s.Players, fresh.Players);
  EXPECT_EQ(s.RiderName, fresh.RiderName);
  EXPECT_EQ(s.RiderAvge, fresh.RiderAvge);
  for (const auto* list : {&s.AvgeOrder, &s.RiderRides, &s.RiderProgRides, &s.RiderAbsent,
                           &s.NomUsed, &s.RRUsed, &s.TacSubUsed, &s.ProgHeats}) {
    EXPECT_EQ(*list, RiderList16{});
  }
  EXPECT_EQ(s.GroupTitle, fresh.GroupTitle);
  EXPECT_EQ(s.TeamPoints, TeamList16{});
  EXPECT_EQ(s.TeamExtraPts, TeamList16{});
  EXPECT_EQ(s.RunoffTable, fresh.RunoffTable);
  EXPECT_EQ(s.RiderCountback, fresh.RiderCountback);
  EXPECT_EQ(s.TeamCountback, fresh.TeamCountback);
  EXPECT_EQ(s.TeamRR, fresh.TeamRR);
  EXPECT_EQ(s.ProgMarking, fresh.ProgMarking);
  EXPECT_EQ(s.HeatResult, fresh.HeatResult);
  EXPECT_EQ(s.HeatScores, fresh.HeatScores);
  EXPECT_EQ(s.Script, std::vector<std::string>{""});
}

}  // namespace
}  // namespace tarvolo
