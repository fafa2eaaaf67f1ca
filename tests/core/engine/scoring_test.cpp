// SPDX-License-Identifier: GPL-3.0-or-later
// Heat scoring: points from the marks, bonus and team points, count-back, ride records,
// report sizes and the status line.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ride_codes.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"
#include "text/checked.h"
#include "text/number_reading.h"

namespace tarvolo {
namespace {

// Two teams of 7 (riders 1..7 and 8..14). The four riders of the heat are given falling
// averages by slot, so with even draws they finish in slot order.
MeetingState LeagueHeat(std::initializer_list<int> riders) {
  MeetingState s = test::Meeting(2, 2, 7);
  test::ReadyToRace(s);
  test::StageLineup(s, riders);
  float average = 0.8f;
  for (int r : riders) {
    s.RiderAvge[r] = average;
    average -= 0.1f;
  }
  return s;
}

void RunHeat(MeetingState& s, test::ScriptedHost& host) {
  Random random = Random::Scripted({});
  Engine(s, host, random).RunHeat();
}

TEST(Scoring, BuiltInMarksAndTeamPoints) {
  struct Case {
    const char* name;
    std::vector<int> riders;  // finishing order
    int bonusPts, tmScoring;
    std::vector<int> codes;
    int bonusOfThird, bonusOfSecond, teamA, teamB;
  } cases[] = {
      {"A1 B1 A2 B2", {1, 8, 2, 9}, 1, 0, {12, 11, 10, 9}, 0, 0, 4, 2},
      {"A1 A2 B1 B2, bonus for riders", {1, 2, 8, 9}, 1, 0, {12, 11, 10, 9}, 0, 1, 5, 1},
      {"A1 A2 B1 B2, bonus for teams", {1, 2, 8, 9}, 2, 0, {12, 11, 10, 9}, 0, 1, 6, 1},
      {"A1 A2 B1 B2, team scoring", {1, 2, 8, 9}, 0, 1, {11, 11, 9, 9}, 0, 0, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeetingState s = LeagueHeat({c.riders[0], c.riders[1], c.riders[2], c.riders[3]});
    s.BonusPts = static_cast<int16_t>(c.bonusPts);
    s.TmScoring = static_cast<int16_t>(c.tmScoring);
    test::ScriptedHost host;
    RunHeat(s, host);
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(s.HeatResult[1][p][1], c.riders[p - 1]);
      EXPECT_EQ(s.HeatResult[1][p][2], c.codes[p - 1]);
      EXPECT_EQ(s.RideCode(c.riders[p - 1], 0), c.codes[p - 1] - 9);  // marks 3, 2, 1, 0
    }
    EXPECT_EQ(s.RideBonus(c.riders[1], 0), c.bonusOfSecond);
    EXPECT_EQ(s.RideBonus(c.riders[2], 0), c.bonusOfThird);
    EXPECT_EQ(s.TeamPoints[1], c.teamA);
    EXPECT_EQ(s.TeamPoints[2], c.teamB);
    // Two-team meetings keep the running totals and the heat's points of each team.
    EXPECT_EQ(s.HeatScores[1][1], c.teamA);
    EXPECT_EQ(s.HeatScores[1][2], c.teamB);
    EXPECT_EQ(s.HeatScores[1][3], c.teamA);
    EXPECT_EQ(s.HeatScores[1][4], c.teamB);
    EXPECT_EQ(s.MaxTeamTotal, std::max(c.teamA, c.teamB));
    EXPECT_EQ(s.MaxHeatScore, std::max(c.teamA, c.teamB));
    EXPECT_EQ(s.MaxRiderPts, c.codes[0] - 9);
  }
}

// Team scoring in a meeting of four teams: the winner not credited with a team-mate behind him
// finishes with code HeatSize + 7 or less and his ride is marked; a winner who beat nobody of his
// own team is not. The bound moves with the number of starters.
TEST(Scoring, TeamScoringMarksAWinnerWithATeamMateBehindHim) {
  struct Case {
    const char* what;
    std::vector<int> riders;  // finishing order; A1 = 1, A2 = 2, B1 = 6, B2 = 7, C1 = 11, D1 = 16
    int winnerCode, winnerMarked;
  } cases[] = {
      {"team-mate second", {1, 2, 6, 11}, 11, 1},
      {"team-mate last", {1, 6, 11, 2}, 11, 1},
      {"four teams, one rider each", {1, 6, 11, 16}, 12, 0},
      {"six starters, team-mate second", {1, 2, 6, 11, 16, 7}, 13, 1},
      {"six starters, no team-mate behind the winner", {6, 1, 11, 16, 2, 12}, 14, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeetingState s = test::Meeting(4, 4, 5);
    test::ReadyToRace(s);
    s.TmScoring = 1;
    for (auto& row : s.HeatLineup) row.fill(0);
    float average = 0.9f;
    for (size_t slot = 1; slot <= c.riders.size(); ++slot) {
      s.HeatLineup[slot][1] = static_cast<int16_t>(c.riders[slot - 1]);
      s.RiderAvge[c.riders[slot - 1]] = average;
      average -= 0.1f;
    }
    s.HeatSize = static_cast<int16_t>(c.riders.size());
    test::ScriptedHost host;
    RunHeat(s, host);
    const int winner = c.riders[0];
    EXPECT_EQ(s.HeatResult[1][1][1], winner);
    EXPECT_EQ(s.HeatResult[1][1][2], c.winnerCode);
    EXPECT_EQ(s.RideBonus(winner, 1), c.winnerMarked);
    EXPECT_EQ(s.RideBonus(winner, 0), 0) << "the mark adds nothing to his bonus points";
  }
}

TEST(Scoring, CountBackColumnsByCode) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  test::ScriptedHost host;
  RunHeat(s, host);
  EXPECT_EQ(s.RiderCountback[1][5], 1);  // code 12
  EXPECT_EQ(s.RiderCountback[8][6], 1);  // code 11
  EXPECT_EQ(s.RiderCountback[9][7], 1);  // code 9
  int counted2 = 0;
  for (int c = 0; c <= 8; ++c) counted2 += s.RiderCountback[2][c];
  EXPECT_EQ(counted2, 0);  // code 10 is not counted
  EXPECT_EQ(s.TeamCountback[1][5], 1);
  EXPECT_EQ(s.TeamCountback[2][6], 1);
  EXPECT_EQ(s.TeamCountback[2][7], 1);
}

TEST(Scoring, ScoringOffListsTheHeatAndRecordsNoRide) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  s.Scoring = 0;
  test::ScriptedHost host;
  RunHeat(s, host);
  EXPECT_EQ(s.HeatResult[1][1][1], 1);
  EXPECT_EQ(s.HeatScores[1][0], 1);
  for (int r : {1, 8, 2, 9}) {
    EXPECT_EQ(s.RiderRides[r], 0);
    EXPECT_EQ(s.RideCode(r, 1), 0);
    EXPECT_EQ(s.RideCode(r, 0), 0);
  }
  EXPECT_EQ(s.TeamPoints[1], 0);
}

TEST(Scoring, ReplacedNonStarterLeavesNoRideAndTheReserveRides) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  s.NumReserves = 2;
  s.ResMaxRides = 6;
  for (int r = 1; r <= 7; ++r) s.AvgeOrder[r] = static_cast<int16_t>(r);
  s.RiderAvge[1] = 0;  // absent
  test::ScriptedHost host;
  RunHeat(s, host);
  EXPECT_EQ(s.HeatLineup[1][1], 6);
  EXPECT_EQ(s.RiderRides[1], 0);
  EXPECT_EQ(s.RideCode(1, 1), 0);
  EXPECT_EQ(s.RideReplaced(1, 1), 0);
  EXPECT_EQ(s.RiderRides[6], 1);
  EXPECT_EQ(s.RideReplaced(6, 0), 1);
}

TEST(Scoring, SeventhRideRaisesMaxRidesAndKeepsEarlierRides) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  s.MaxRides = 6;
  test::ReadyToRace(s);
  test::ScriptedHost host;
  Random random(11);
  Engine engine(s, host, random);
  std::vector<int> earlier;
  for (int heat = 1; heat <= 7; ++heat) {
    if (heat == 7)
      for (int k = 1; k <= 6; ++k) earlier.push_back(s.RideCode(1, k));
    engine.RunHeat();
  }
  EXPECT_EQ(s.RiderRides[1], 7);
  EXPECT_EQ(s.MaxRides, 7);
  EXPECT_EQ(s.MaxRidesTaken, 7);
  EXPECT_GE(s.RideCode.Columns(), 9);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.RideCode(1, k), earlier[k - 1]) << k;
  EXPECT_NE(s.RideCode(1, 7), 0);
  EXPECT_EQ(s.RideReplaced(1, 0), 7);
}

TEST(Scoring, MarksReadAsNumbersAndRoundHalvesToEvenAfterEachAddition) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  s.ProgMarking[12] = "2.5";
  s.ProgMarking[11] = "win";  // not a number: 0
  test::ScriptedHost host;
  Random random = Random::Scripted({});
  Engine engine(s, host, random);
  engine.RunHeat();
  EXPECT_EQ(s.RideCode(1, 0), 2);  // 0 + 2.5 -> 2
  EXPECT_EQ(s.RideCode(8, 0), 0);
  test::StageLineup(s, {1, 8, 2, 9});
  engine.RunHeat();
  EXPECT_EQ(s.RideCode(1, 0), 4);  // 2 + 2.5 -> 4.5 -> 4
}

// An engine keeps the marks it has read; a heat raced on its own must still score with marks
// changed since the last heat, however they changed, as an engine that never saw the old ones
// does. Team-mates are not credited and a bonus point counts one rider more beaten, so the
// mark one above a rider's code scores too.
TEST(Scoring, HeatOnItsOwnScoresWithMarksChangedSinceTheLastHeat) {
  using Marks = std::string (*)(int code);
  const Marks digits = [](int code) { return std::to_string(code - 8); };
  const Marks padded = [](int code) { return std::string(17, '0') + std::to_string(code - 8); };
  struct Case {
    const char* name;
    Marks before, after;
  };
  const Case cases[] = {
      {"longer", digits, [](int code) { return std::to_string(code) + "0"; }},
      {"same length", digits, [](int code) { return std::to_string(code % 7); }},
      {"second character", [](int) { return std::string("1.5"); },
       [](int code) { return "1." + std::to_string(code % 10); }},
      {"third character", [](int) { return std::string("1.25"); },
       [](int code) { return "1.2" + std::to_string(code % 10); }},
      {"too long to keep", padded,
       [](int code) { return std::string(17, '0') + "1" + std::to_string(code % 3); }},
      {"emptied", digits, [](int) { return std::string(); }},
      {"filled", [](int) { return std::string(); }, digits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeetingState s = LeagueHeat({1, 2, 8, 9});
    s.BonusPts = 2;
    s.TmScoring = 1;
    for (int code = 9; code <= 17; ++code) s.ProgMarking[code] = c.before(code);
    test::ScriptedHost host;
    Random random = Random::Scripted({});
    Engine engine(s, host, random);
    engine.RunHeat();

    for (int code = 9; code <= 17; ++code) s.ProgMarking[code] = c.after(code);
    test::StageLineup(s, {1, 2, 8, 9});
    const MeetingState before = s;
    engine.RunHeat();

    // Every addition reads the mark as a number and rounds halves to even.
    auto plus = [&](int total, int code) {
      return static_cast<int>(std::nearbyint(total + ReadNumber(s.ProgMarking[code])));
    };
    std::array<int, 3> team = {0, before.TeamPoints[1], before.TeamPoints[2]};
    for (int p = 1; p <= 4; ++p) {
      const int r = s.HeatResult[2][p][1];
      const int code = s.HeatResult[2][p][2];
      ASSERT_GE(code, kFinished);
      // A finisher who beat nobody scores his mark for his team only.
      const int points =
          code > kFinished ? plus(before.RideCode(r, 0), code) : before.RideCode(r, 0);
      EXPECT_EQ(s.RideCode(r, 0), points) << "rider " << r;
      const int beaten = s.RideBonus(r, s.RiderRides[r]) > 0 ? code + 1 : code;
      team[s.RiderGroup[r]] = plus(team[s.RiderGroup[r]], beaten);
    }
    EXPECT_EQ(s.TeamPoints[1], team[1]);
    EXPECT_EQ(s.TeamPoints[2], team[2]);
  }
}

TEST(Scoring, OverflowingTotalIsAnErrorNotAWrap) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  s.RideCode(1, 0) = 32766;
  test::ScriptedHost host;
  EXPECT_THROW(RunHeat(s, host), OverflowError);
  EXPECT_EQ(s.RideCode(1, 0), 32766);
}

TEST(Scoring, StatusLineNamesEveryRiderWithTheMarksOfNonFinishers) {
  MeetingState s = LeagueHeat({1, 8, 2, 9});
  s.RiderName[1] = "Brown";
  s.RiderName[8] = "Green";
  s.RiderName[2] = "Black";
  s.RiderName[9] = "White";
  using namespace test::draw;
  // Black retires in lap 1; White falls and is excluded in lap 4.
  std::vector<double> draws = {kLineUp, kLineUp, kLineUp, kLineUp, kRide, kRide, kRetire, kRide};
  for (int lap = 2; lap <= 3; ++lap) draws.insert(draws.end(), {kRide, kRide, kRide});
  draws.insert(draws.end(), {kRide, kRide, Incident(0.5), kFellExcludedDraw, kUnhurt});
  Random random = Random::Scripted(draws);
  test::ScriptedHost host;
  Engine(s, host, random).RunHeat();
  ASSERT_EQ(host.status.size(), 1u);
  EXPECT_EQ(host.status[0], "Heat 1:  Brown, Green, Black (R), White (Fx)");
  // Names and marks as in the status line, plus 2.
  EXPECT_EQ(s.HeatResult[1][0][1], static_cast<int>(host.status[0].size() - 9 + 2));
  EXPECT_EQ(s.HeatResult[1][0][2], 4);
  EXPECT_EQ(s.NameWidth, 37);  // wider than the 30 it starts with
}

// The report's name width counts characters: a letter beyond ASCII (two bytes here) counts
// once wherever it stands in a name of any length.
TEST(Scoring, NameWidthCountsCharactersOfNamesOfEveryLength) {
  for (size_t length = 1; length <= 20; ++length) {
    for (size_t at = 0; at <= length; ++at) {  // at == length: plain ASCII
      SCOPED_TRACE(::testing::Message() << length << " characters, accent at " << at);
      std::string name;
      for (size_t i = 0; i < length; ++i) name += i == at ? "\xC3\xA9" : "a";
      MeetingState s = LeagueHeat({1, 8, 2, 9});
      s.RiderName[1] = name;
      s.RiderName[8] = "Green";
      s.RiderName[2] = "Black";
      s.RiderName[9] = "White";
      test::ScriptedHost host;
      RunHeat(s, host);
      EXPECT_EQ(s.HeatResult[1][0][1], static_cast<int>(length + 2 + 3 * (5 + 2)));
    }
  }
}

}  // namespace
}  // namespace tarvolo
