// SPDX-License-Identifier: GPL-3.0-or-later
// The race: start incidents, laps, falls, exclusions and re-runs, finishing order and credits,
// each branch forced by scripted draws.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ride_codes.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"

namespace tarvolo {
namespace {

using namespace test::draw;
using test::ScriptedHost;

// A two-team meeting of 7 riders a team (riders 1..7 team A, 8..14 team B), ready to race.
MeetingState LeagueState() {
  MeetingState s = test::Meeting(2, 2, 7);
  test::ReadyToRace(s);
  for (int r = 1; r <= 14; ++r) s.AvgeOrder[r] = static_cast<int16_t>(r);
  return s;
}

struct HeatRun {
  ScriptedHost host;
  size_t drawn = 0;
};

// Runs the staged heat with the given draws (then 0.5 for ever) and returns what it drew.
size_t RunHeatWith(MeetingState& s, std::vector<double> draws, ScriptedHost& host) {
  Random random = Random::Scripted(std::move(draws));
  Engine engine(s, host, random);
  engine.RunHeat();
  return random.Drawn();
}

std::vector<int> Finish(const MeetingState& s, int heat) {
  std::vector<int> riders;
  for (int p = 1; p <= 8 && s.HeatResult[heat][p][1] != 0; ++p)
    riders.push_back(s.HeatResult[heat][p][1]);
  return riders;
}

int Code(const MeetingState& s, int heat, int position) { return s.HeatResult[heat][position][2]; }

std::vector<double> Repeat(double value, int times) { return std::vector<double>(times, value); }

std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(Race, EqualProgressPutsTheLaterSlotAheadAndCreditsEveryRiderBeaten) {
  MeetingState s = LeagueState();
  test::StageLineup(s, {1, 8, 2, 9});
  ScriptedHost host;
  EXPECT_EQ(RunHeatWith(s, {}, host), 20u);  // four start draws and sixteen laps
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{9, 2, 8, 1}));
  EXPECT_EQ(Code(s, 1, 1), 12);
  EXPECT_EQ(Code(s, 1, 2), 11);
  EXPECT_EQ(Code(s, 1, 3), 10);
  EXPECT_EQ(Code(s, 1, 4), 9);
  EXPECT_EQ(s.HeatNo, 1);
  ASSERT_EQ(host.status.size(), 1u);
  EXPECT_EQ(host.status[0], "Heat 1:  Rider 9, Rider 2, Rider 8, Rider 1");
}

TEST(Race, ExclusionInLapTwoStopsTheRaceAndTheReRunGoesOnWithoutTheExcludedRider) {
  MeetingState s = LeagueState();
  test::StageLineup(s, {1, 8, 2, 9});
  ScriptedHost host;
  const auto draws = Join({Repeat(kLineUp, 4),
                           Repeat(kRide, 4),
                           {kRide, Incident(0.5), kFellExcludedDraw, kUnhurt},
                           Repeat(kLineUp, 3),
                           Repeat(kRide, 12)});
  EXPECT_EQ(RunHeatWith(s, draws, host), draws.size());
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{9, 2, 1, 8}));
  EXPECT_EQ(Code(s, 1, 1), 12);  // beat two finishers and the excluded rider
  EXPECT_EQ(Code(s, 1, 3), 10);
  EXPECT_EQ(Code(s, 1, 4), kFellExcluded);
  EXPECT_EQ(s.RiderRides[8], 1);  // an excluded rider's ride counts
  EXPECT_EQ(s.RiderAvge[8], 0.5f);
  EXPECT_EQ(host.status[0], "Heat 1:  Rider 9, Rider 2, Rider 1, Rider 8 (Fx)");
}

TEST(Race, LapIncidentsByDrawTable) {
  struct Case {
    const char* name;
    double incident;  // lap draw of slot 1 in lap `lap`
    double kind;      // incident draw, or none for a retirement
    int lap;
    int expectedCode;
    bool rerun;
  } cases[] = {
      {"retired in lap 1", kRetire, -1, 1, kRetired, false},
      {"fell without exclusion in lap 3", Incident(0.5), kFellDraw, 3, kFell, false},
      {"other exclusion in lap 1", Incident(0.5), kOtherExclusionDraw, 1, kOtherExclusion, true},
      {"fell and excluded in lap 4: no re-run", Incident(0.5), kFellExcludedDraw, 4, kFellExcluded,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeetingState s = LeagueState();
    s.HeatLineup[1][1] = 1;
    s.HeatLineup[2][1] = 8;
    s.HeatSize = 2;
    std::vector<double> draws = Repeat(kLineUp, 2);
    for (int lap = 1; lap < c.lap; ++lap) draws.insert(draws.end(), {kRide, kRide});
    draws.push_back(c.incident);
    if (c.kind >= 0) draws.insert(draws.end(), {c.kind, kUnhurt});
    // An exclusion in lap 1 asks whether slot 2, still without progress, is brought down.
    if (c.rerun && c.lap == 1) draws.push_back(kUnhurt);
    ScriptedHost host;
    RunHeatWith(s, draws, host);
    EXPECT_EQ(Finish(s, 1), (std::vector<int>{8, 1}));
    EXPECT_EQ(Code(s, 1, 1), 10);
    EXPECT_EQ(Code(s, 1, 2), c.expectedCode);
    EXPECT_EQ(s.RideCode(1, 0), 0);  // no points for a non-finisher
  }
}

TEST(Race, RiderBroughtDownInLapOneIsInjuredAndPlacedAfterTheRidersWhoStarted) {
  MeetingState s = LeagueState();
  test::StageLineup(s, {1, 8, 2, 9});
  ScriptedHost host;
  const auto draws =
      Join({Repeat(kLineUp, 4),
            {Incident(0.5), kFellExcludedDraw, kUnhurt, kUnhurt, kBroughtDown, kUnhurt},
            Repeat(kLineUp, 2),
            Repeat(kRide, 8)});
  EXPECT_EQ(RunHeatWith(s, draws, host), draws.size());
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{9, 8, 1, 2}));
  EXPECT_EQ(Code(s, 1, 3), kFellExcluded);
  EXPECT_EQ(Code(s, 1, 4), kInjured);
  EXPECT_EQ(s.RiderAvge[2], 0.0f);
  EXPECT_EQ(s.RiderAbsent[2], 2);
  EXPECT_EQ(s.RiderCountback[2][8], 1);  // an injury counts in the last count-back column
  EXPECT_EQ(host.status[0], "Heat 1:  Rider 9, Rider 8, Rider 1 (Fx), Rider 2 (Fn)");
}

TEST(Race, FallerInjuredAndRidersBroughtDownByLap) {
  for (int lap : {1, 4}) {
    SCOPED_TRACE(lap);
    MeetingState s = LeagueState();
    test::StageLineup(s, {1, 8, 2});
    for (int r : {1, 8, 2}) s.RideCode(r, 1) = kFinished;
    s.RideCode(1, 1) = kFellExcluded;
    SlotProgress progress{};
    progress[3] = 0.75f;  // slot 3 is ahead of the faller and cannot be brought down
    ScriptedHost host;
    Random random = Random::Scripted({kInjury, kBroughtDown});
    Engine engine(s, host, random);
    engine.ResolveFall(progress, 1, lap);
    EXPECT_EQ(random.Drawn(), 2u);
    EXPECT_EQ(s.RiderAbsent[1], 2);
    EXPECT_EQ(s.RiderAvge[1], 0.0f);
    EXPECT_EQ(s.RiderAbsent[8], 2);
    EXPECT_EQ(s.RiderAvge[8], 0.0f);
    // In laps 1..3 the rider brought down is out of the re-run; in lap 4 he finishes.
    EXPECT_EQ(s.RideCode(8, 1), lap < 4 ? kInjured : kFinished);
    EXPECT_EQ(s.RideCode(2, 1), kFinished);
    EXPECT_EQ(s.RiderAbsent[2], 0);
  }
}

TEST(Race, GateAdvantageGoesToTheFavouredHalf) {
  // Slots 1 and 2 are a little faster (1.1 over four laps against 1.0); a head start of 0.125
  // decides who wins.
  struct Case {
    int grid;
    std::vector<int> finish;
  } cases[] = {{0, {2, 1, 5, 4, 3}}, {1, {2, 1, 5, 4, 3}}, {2, {5, 4, 3, 2, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid);
    MeetingState s = test::Meeting(1, 1, 5);
    test::ReadyToRace(s);
    s.RiderAvge[1] = s.RiderAvge[2] = 0.55f;
    s.CurStartGrid = static_cast<int16_t>(c.grid);
    test::StageLineup(s, {1, 2, 3, 4, 5});
    ScriptedHost host;
    RunHeatWith(s, {}, host);
    EXPECT_EQ(Finish(s, 1), c.finish);
  }
}

TEST(Race, TimeExclusionOfOneOfTwoWithReservesOffLeavesTheOtherToRideAlone) {
  MeetingState s = LeagueState();
  s.CurResUse = 7;
  test::StageLineup(s, {1, 8});
  ScriptedHost host;
  RunHeatWith(s, {kTimeExclusionStart, kLineUp}, host);
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{8, 1}));
  EXPECT_EQ(Code(s, 1, 1), 10);
  EXPECT_EQ(Code(s, 1, 2), kTimeExclusion);
  EXPECT_EQ(s.RideCode(8, 0), 1);
}

TEST(Race, HeatInWhichNobodyLinesUpIsStillRecorded) {
  MeetingState s = LeagueState();
  s.CurResUse = 7;
  test::StageLineup(s, {1, 8, 2, 9});
  s.RiderAvge[2] = 0;  // absent: a non-starter
  ScriptedHost host;
  EXPECT_EQ(RunHeatWith(s, {kTimeExclusionStart, kOffenceStart, kTimeExclusionStart}, host), 3u);
  // Excluded at the start before non-starters; slot order within each class.
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{1, 8, 9, 2}));
  EXPECT_EQ(Code(s, 1, 4), kNonStarter);
  EXPECT_EQ(host.status[0], "Heat 1:  Rider 1 (N2), Rider 8 (E), Rider 9 (N2), Rider 2 (N)");
  for (int r : {1, 8, 9, 2}) EXPECT_EQ(s.RiderRides[r], 1) << r;
}

TEST(Race, EveryNonFinisherClassInOneHeatGetsItsOwnPosition) {
  // Eight slots: one finisher, then the order: started and failed (5..8), injured earlier (2),
  // excluded at the start (3, 4), non-starters (1), empty slots.
  MeetingState s = test::Meeting(1, 1, 10);
  test::ReadyToRace(s);
  s.CurResUse = 7;
  s.RiderName[7].clear();
  s.RiderAvge[7] = 0;
  s.RiderAvge[5] = 0;
  test::StageLineup(s, {0, 7, 5, 4, 3, 2, 1, 6});
  s.RideCode(6, 1) = kInjured;  // brought down in an earlier start of this heat
  s.RiderAvge[6] = 0;
  ScriptedHost host;
  // Starts: slot 4 rider 4 time exclusion, slot 5 rider 3 lines up, slot 6 rider 2 offence,
  // slot 7 rider 1 lines up. Laps: rider 3 retires in lap 1, rider 1 rides on.
  RunHeatWith(s, {kTimeExclusionStart, kLineUp, kOffenceStart, kLineUp, kRetire}, host);
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{1, 3, 6, 4, 2, 5}));
  EXPECT_EQ(s.HeatResult[1][7][1], 0);
  EXPECT_EQ(s.HeatResult[1][8][1], 7);  // unnamed rider number behind the empty slot 1
  std::vector<int> positions;
  for (int p = 1; p <= 8; ++p) positions.push_back(s.HeatResult[1][p][2]);
  EXPECT_EQ(positions, (std::vector<int>{16, kRetired, kInjured, kTimeExclusion, kStartingOffence,
                                         kNonStarter, kNonStarter, kNonStarter}));
}

TEST(Race, SlotHoldingNoRiderNumberRidesAsAnEmptySlot) {
  MeetingState s = LeagueState();
  test::StageLineup(s, {1, 8});
  s.HeatLineup[2][1] = 99;  // a value no rider number has
  ScriptedHost host;
  RunHeatWith(s, {}, host);
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{1}));
  EXPECT_EQ(s.HeatLineup[2][1], 0);
  EXPECT_EQ(Code(s, 1, 1), 10);
}

TEST(Race, RaceNotHeldWhenNoNamedRiderTakesPart) {
  MeetingState s = test::Meeting(1, 1, 4);
  test::ReadyToRace(s);
  test::StageLineup(s, {0, 0});
  ScriptedHost host;
  RunHeatWith(s, {}, host);
  EXPECT_EQ(s.HeatNo, 1);
  EXPECT_EQ(s.HeatResult[1][0][1], 0);
  EXPECT_EQ(host.status[0], "Heat 1:  Race not held");
}

TEST(Race, TeamScoringCreditsNoTeamMate) {
  MeetingState s = LeagueState();
  s.TmScoring = 1;
  test::StageLineup(s, {9, 8, 2, 1});  // equal progress: 1, 2, 8, 9
  ScriptedHost host;
  RunHeatWith(s, {}, host);
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{1, 2, 8, 9}));
  EXPECT_EQ(Code(s, 1, 1), 11);
  EXPECT_EQ(Code(s, 1, 2), 11);
  EXPECT_EQ(Code(s, 1, 3), 9);
  EXPECT_EQ(Code(s, 1, 4), 9);
  EXPECT_EQ(s.RideBonus(1, 1), 1);  // the winner's ride is marked, his total is not changed
  EXPECT_EQ(s.RideBonus(1, 0), 0);
  EXPECT_EQ(s.TeamPoints[1], 4);
  EXPECT_EQ(s.TeamPoints[2], 0);
}

TEST(Race, HeatManagerCancelBeforeTheHeatLeavesEverythingAsItWas) {
  MeetingState s = LeagueState();
  s.Players[0] = 1;
  s.Players[1] = 1;
  test::StageLineup(s, {1, 8, 2, 9});
  const MeetingState before = s;
  ScriptedHost host;
  host.actions.push_back(test::Cancel());
  EXPECT_EQ(RunHeatWith(s, {}, host), 0u);
  EXPECT_EQ(s.MtgState, 2);
  EXPECT_EQ(s.HeatNo, 0);
  EXPECT_EQ(s.RideCode, before.RideCode);
  EXPECT_EQ(host.heatManagerSlots, (std::vector<int>{0}));
}

// A player manages team A: the heat manager is shown before the heat and again for a slot of
// his team that needs a replacement during the pre-race pass.
TEST(Race, PlayersRiderExcludedAtTheStartIsReplacedInTheHeatManager) {
  struct Case {
    const char* name;
    double startDraw;
    int code;
    bool choose;  // the player picks reserve 6, or starts without choosing
  } cases[] = {{"time exclusion, reserve chosen", kTimeExclusionStart, kTimeExclusion, true},
               {"starting offence, reserve chosen", kOffenceStart, kStartingOffence, true},
               {"time exclusion, nobody chosen", kTimeExclusionStart, kTimeExclusion, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeetingState s = LeagueState();
    s.Players[0] = 1;
    s.Players[1] = 1;
    test::StageLineup(s, {1, 8, 2, 9});
    ScriptedHost host;
    host.actions.push_back(test::Start());
    host.actions.push_back(c.choose ? test::ReserveForSlot(6) : test::Start());
    RunHeatWith(s, {c.startDraw}, host);
    EXPECT_EQ(host.heatManagerSlots, (std::vector<int>{0, 1}));
    EXPECT_EQ(s.HeatLineup[1][1], c.choose ? 6 : 1);
    EXPECT_EQ(s.RideCode(1, 1), c.code);  // his ride keeps the incident
    EXPECT_EQ(s.RiderRides[1], 1);        // his ride is kept, replaced or not
    EXPECT_EQ(s.RideReplaced(1, 0), c.choose ? 0 : 1);
    EXPECT_EQ(s.RiderRides[6], c.choose ? 1 : 0);
  }
}

TEST(Race, WithdrawnRiderIsANonStarterWhoseRideCounts) {
  MeetingState s = LeagueState();
  s.Players[0] = 1;
  s.Players[1] = 1;
  test::StageLineup(s, {1, 8, 2, 9});
  ScriptedHost host;
  host.actions.push_back(test::Withdraw(3));
  EXPECT_EQ(RunHeatWith(s, {}, host), 3u + 12u);  // rider 2 neither starts nor races
  EXPECT_EQ(Finish(s, 1), (std::vector<int>{9, 8, 1, 2}));
  EXPECT_EQ(Code(s, 1, 4), kNonStarter);
  EXPECT_EQ(s.RiderRides[2], 1);
  EXPECT_EQ(s.RiderAvge[2], 0.5f);
}

// The laps draw from a copy of the seeded generator's state and hand it back around every fall;
// a heat raced from a seed must draw exactly what the same values handed out in order draw,
// falls, injuries and re-runs included, and leave the generator where they end.
TEST(Race, SeededHeatsDrawExactlyTheValuesOfTheirSeedThroughFallsAndReRuns) {
  int falls = 0, exclusions = 0;
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    MeetingState seeded = LeagueState();
    for (int r = 1; r <= 14; ++r) seeded.RiderAvge[r] = 0.05f + 0.02f * static_cast<float>(r);
    test::StageLineup(seeded, {1, 8, 2, 9});
    MeetingState scripted = seeded;

    Random random(seed);
    Random copy(seed);
    std::vector<double> values(200);
    for (double& v : values) v = copy.Uniform();
    ScriptedHost seededHost, scriptedHost;
    Engine(seeded, seededHost, random).RunHeat();
    const size_t drawn = RunHeatWith(scripted, values, scriptedHost);

    ASSERT_TRUE(seeded == scripted) << "seed " << seed;
    ASSERT_EQ(random.Uniform(), values[drawn]) << "seed " << seed;
    for (int p = 1; p <= 4; ++p) {
      falls += Code(seeded, 1, p) == kFell;
      exclusions += Code(seeded, 1, p) == kFellExcluded || Code(seeded, 1, p) == kOtherExclusion;
    }
  }
  // The seeds cover falls and exclusions (most of them stopping the race), not only clean heats.
  EXPECT_GT(falls, 20);
  EXPECT_GT(exclusions, 20);
}

}  // namespace
}  // namespace tarvolo
