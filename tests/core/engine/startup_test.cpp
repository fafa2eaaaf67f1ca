// SPDX-License-Identifier: GPL-3.0-or-later
// Engine start-up (average order, the rider marked for rider replacement) and scratch races.

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"

namespace tarvolo {
namespace {

std::vector<int> Positions(const MeetingState& s, int t) {
  std::vector<int> riders;
  for (int k = 1; k <= s.NumRiders; ++k) riders.push_back(s.AvgeOrder[s.RiderNum(t, k)]);
  return riders;
}

void SetAverages(MeetingState& s, int t, const std::vector<double>& points) {
  for (size_t k = 0; k < points.size(); ++k)
    s.RiderAvge[s.RiderNum(t, static_cast<int>(k) + 1)] =
        static_cast<float>(points[k] / s.MaxAverage);
}

TEST(OrderTeams, RegularRidersAndReservesAreOrderedByAverageSeparately) {
  MeetingState s = test::Meeting(2, 2, 7);
  s.NumReserves = 2;
  SetAverages(s, 1, {6.00, 8.50, 7.00, 0, 9.10, 5.00, 4.00});
  SetAverages(s, 2, {5, 5, 5, 5, 6, 4, 7});
  test::ScriptedHost host;
  Random random(1);
  Engine(s, host, random).OrderTeams();
  EXPECT_EQ(Positions(s, 1), (std::vector<int>{5, 2, 3, 1, 4, 6, 7}));
  EXPECT_EQ(Positions(s, 2),
            (std::vector<int>{12, 8, 9, 10, 11, 14, 13}));  // equal averages keep order
}

TEST(OrderTeams, ReservesStayAtTheEndOfAnIndividualGroupAndTheExtraSlotNeverMoves) {
  MeetingState s = test::Meeting(1, 1, 6);
  s.NumReserves = 2;
  s.ResPlacings = 2;
  SetAverages(s, 1, {5, 6, 7, 8, 12, 11});
  MeetingState extra = test::Meeting(2, 2, 6);
  extra.RRExtraSlot = 1;
  SetAverages(extra, 1, {5, 6, 7, 8, 9, 12});
  test::ScriptedHost host;
  Random random(1);
  Engine(s, host, random).OrderTeams();
  Engine(extra, host, random).OrderTeams();
  EXPECT_EQ(Positions(s, 1), (std::vector<int>{4, 3, 2, 1, 5, 6}));
  EXPECT_EQ(Positions(extra, 1), (std::vector<int>{5, 4, 3, 2, 1, 6}));
}

TEST(OrderTeams, MarkedRiderKeepsHisPlaceAndRidesNoMore) {
  MeetingState s = test::Meeting(2, 2, 7);
  SetAverages(s, 1, {9, 8, 7.5, 7, 6, 5, 4});
  s.TeamRR[1][1] = 3;
  test::ScriptedHost host;
  Random random(1);
  Engine(s, host, random).OrderTeams();
  EXPECT_EQ(s.TeamRR[1][2], 3);
  EXPECT_EQ(s.RiderAvge[3], 0.0f);
  EXPECT_EQ(s.TeamRR[2][2], 0);
}

// The heat manager of a scratch race: the user picks two starters.
test::HeatManagerAction PickStarters(int a, int b) {
  return [a, b](MeetingState& s) {
    s.HeatLineup[1][1] = static_cast<int16_t>(a);
    s.HeatLineup[2][1] = static_cast<int16_t>(b);
    s.HeatSize = 2;
    s.MtgState = 1;
  };
}

TEST(ScratchRace, AfterTheProgrammeIsRecordedButScoresNothing) {
  MeetingState s = test::Meeting(2, 2, 7);
  test::ReadyToRace(s);
  s.MainHeats = 15;
  s.HeatNo = 15;
  s.ProgHeats[0] = 15;
  s.MtgState = 3;
  s.CurTacSubs = 2;
  s.CurRdrRep = 1;
  s.HeatTitle = "Heat 15";
  test::ScriptedHost host;
  host.actions.push_back(PickStarters(1, 8));
  Random random(4);
  Engine(s, host, random).RunScratchRace();
  EXPECT_EQ(s.HeatNo, 16);
  EXPECT_EQ(s.HeatResult[16][0][2], 2);
  EXPECT_EQ(s.ProgHeats[0], 15);  // not a programme heat
  EXPECT_EQ(s.RiderRides[1], 0);
  EXPECT_EQ(s.RideCode(1, 0) + s.RideCode(8, 0), 0);
  EXPECT_EQ(s.Scoring, 0);
  EXPECT_EQ(s.CurTacSubs, 0);
  EXPECT_EQ(s.CurRdrRep, 0);
  EXPECT_EQ(s.HeatTitle, "");
  EXPECT_EQ(s.MtgState, 3);
  EXPECT_EQ(s.Players[0], 0);
  EXPECT_EQ(host.status.size(), 1u);
  EXPECT_EQ(host.reports, 1);
}

// A cancelled scratch race leaves the meeting where it stood, and the Meeting menu with it: a
// finished programme still offers its support competition, a player's finished meeting offers
// no Continue, a Scratch Racing meeting offers the next race.
TEST(ScratchRace, CancelledRaceChangesNothingButTheRules) {
  struct Case {
    const char* what;
    int mode, mtgState, mainHeats, supportFlag;
    bool continueVisible, supportVisible;
  } cases[] = {
      {"after the programme, the support competition waiting", 0, 3, 15, 1, false, true},
      {"after a player's programme", 1, 3, 15, 0, false, false},
      {"a Scratch Racing meeting between races", 2, 1, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeetingState s = test::Meeting(2, 2, 7);
    test::ReadyToRace(s);
    s.Players[0] = static_cast<int16_t>(c.mode);
    s.MainHeats = static_cast<int16_t>(c.mainHeats);
    s.HeatNo = 15;
    s.MtgState = static_cast<int16_t>(c.mtgState);
    s.SupportFlag = static_cast<int16_t>(c.supportFlag);
    test::ScriptedHost host;
    host.actions.push_back(test::Cancel());
    Random random(4);
    Engine(s, host, random).RunScratchRace();
    EXPECT_EQ(s.HeatNo, 15);
    EXPECT_EQ(s.MtgState, c.mtgState);
    EXPECT_EQ(s.Players[0], c.mode);
    EXPECT_EQ(host.reports, 0);
    EXPECT_TRUE(host.menu.SepVisible) << "the Meeting menu is rebuilt";
    EXPECT_EQ(host.menu.ContinueVisible, c.continueVisible);
    EXPECT_EQ(host.menu.SupportVisible, c.supportVisible);
  }
}

TEST(ScratchRace, ScratchRacingMeetingScoresAndContinueOpensTheNextRace) {
  MeetingState s = test::Meeting(1, 1, 40);
  s.Players[0] = 2;
  test::ScriptedHost host;
  host.actions.push_back(PickStarters(1, 2));
  host.actions.push_back(PickStarters(3, 1));
  Random random = Random::Scripted({});  // even draws: the later slot wins
  Engine engine(s, host, random);
  s.MtgState = -1;
  StartRacing(engine);
  EXPECT_EQ(s.HeatNo, 1);
  EXPECT_EQ(s.MtgState, 1);
  EXPECT_EQ(s.RiderRides[1], 1);
  EXPECT_EQ(s.RideCode(2, 0), 1);  // the winner of two beats one rider
  engine.RunScratchRace();         // Meeting > Continue
  EXPECT_EQ(s.HeatNo, 2);
  EXPECT_EQ(s.RiderRides[1], 2);
  EXPECT_EQ(s.RideCode(1, 0), 1);
  EXPECT_EQ(s.Players[0], 2);
  EXPECT_EQ(host.heatManagerSlots, (std::vector<int>{0, 0}));
}

TEST(ScratchRace, NotStartedAtFortyHeats) {
  MeetingState s = test::Meeting(1, 1, 40);
  test::ReadyToRace(s);
  s.HeatNo = 40;
  test::ScriptedHost host;
  Random random(9);
  Engine(s, host, random).RunScratchRace();
  EXPECT_EQ(s.HeatNo, 40);
  EXPECT_TRUE(host.heatManagerSlots.empty());
}

}  // namespace
}  // namespace tarvolo
