// SPDX-License-Identifier: GPL-3.0-or-later
// Heat lines: every entry form, gate order, duplicates, ignored entries and programmed rides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"

namespace tarvolo {
namespace {

// One gate of HeatLineup, columns 1 to 3. In the cases below chain is the place a T entry starts
// from (AT4 gives 4). The last value is the team for an N entry (AN2 gives 1) or the heat actually
// raced for a T entry that names a heat (T1.12 gives 15).
struct SlotValues {
  int rider, chain, followed;
  bool operator==(const SlotValues&) const = default;
};

// Lets a failed comparison print the slots as numbers.
std::ostream& operator<<(std::ostream& os, const SlotValues& v) {
  return os << "{" << v.rider << "," << v.chain << "," << v.followed << "}";
}

// Stages one heat line in step mode, so that nothing is raced, and returns the slots.
std::vector<SlotValues> Stage(MeetingState& s, const std::string& line) {
  test::SetScript(s, {line});
  // Script lines are counted from 1, so this is the only line of the script.
  s.ScriptPos = 1;
  s.MtgState = 1;
  test::ScriptedHost host;
  Random random(1);
  Engine engine(s, host, random);
  engine.RunHeatLine();
  std::vector<SlotValues> slots;
  // Only gates up to HeatSize are read, so comparing the lists also checks how many gates were
  // filled.
  for (int i = 1; i <= s.HeatSize; ++i)
    slots.push_back({s.HeatLineup[i][1], s.HeatLineup[i][2], s.HeatLineup[i][3]});
  return slots;
}

// Two teams of 7. Team A's average order is 2, 3, 4, 5, 6, 7, 1; its ranking is 7, 6, .. 1;
// team B now leads the team ranking.
MeetingState TwoTeams() {
  MeetingState s = test::Meeting(2, 2, 7);
  const float averages[] = {0.4f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.45f};
  for (int n = 1; n <= 7; ++n) s.RiderAvge[n] = averages[n - 1];
  test::ReadyToRace(s);
  test::ScriptedHost host;
  Random random(1);
  Engine(s, host, random).OrderTeams();
  // The ranking is overwritten after OrderTeams has run, so that it differs from the order by
  // average. An entry that used the wrong list would then name another rider: AR1 is rider 2 by
  // average, while place 1 of the ranking is rider 7.
  for (int k = 1; k <= 7; ++k) s.RiderOrder[k] = static_cast<int16_t>(8 - k);
  // With team B first, a leading S before a team letter picks the team by its standing: SA1 is the
  // first rider of the leading team, rider 8, and SB2 is rider 2.
  s.TeamOrder[1] = 2;
  s.TeamOrder[2] = 1;
  return s;
}

// A repeated rider leaves his gate empty but still uses it, whereas an entry that names nobody,
// such as B8 in a team of 7, uses no gate. A1.5 rounds to 2 and B0.4 to 0, which is ignored. Plain
// numbers count on from the 14 team riders: 3 is rider 17, and 27 would be 41, above the limit of
// 40.
TEST(HeatLine, EntryFormsInATwoTeamMeeting) {
  struct Case {
    std::string line;
    std::vector<SlotValues> slots;
  } cases[] = {
      {"Heat 1: A1, B1, A2, B2", {{1, 0, 0}, {8, 0, 0}, {2, 0, 0}, {9, 0, 0}}},
      {"H: AN2, AR1, AS3, AT4", {{6, 0, 1}, {2, 0, 0}, {5, 0, 0}, {4, 4, 0}}},
      {"H: sa1, SB2, SAN2, SBT3", {{8, 0, 0}, {2, 0, 0}, {9, 0, 2}, {5, 3, 0}}},
      {"H: A1, A1, B1", {{1, 0, 0}, {0, 0, 0}, {8, 0, 0}}},
      {"H: A1, B8, B1", {{1, 0, 0}, {8, 0, 0}}},
      {"H: a9, b2, a3", {{9, 0, 0}, {3, 0, 0}}},
      {"H: A1,, B1", {{1, 0, 0}, {8, 0, 0}}},
      {"H: A1.5, B0.4, B2", {{2, 0, 0}, {9, 0, 0}}},
      {"H: S, A1, T, B1", {{1, 0, 0}, {8, 0, 0}}},
      {"H: 3, A1", {{17, 0, 0}, {1, 0, 0}}},
      {"H: 0, Zed, J1, 27, A1, B1", {{1, 0, 0}, {8, 0, 0}}},
      {"H: R1, S2, T1, A1, B1", {{1, 0, 0}, {8, 0, 0}}},
      {"H: A1, A2, A3, A4, A5, A6, A7, B1, B2",
       {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}},
      {"H: A1, B1 : A2, B2", {{1, 0, 0}, {8, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case needs a fresh meeting, because staging changes the line-up, the title and the ride
    // counts.
    MeetingState s = TwoTeams();
    EXPECT_EQ(Stage(s, c.line), c.slots);
  }
}

// In a meeting of one group R, S and T need no team letter, and a plain number is the rider number
// itself. R0 and 0 hold an empty gate here, unlike in a team meeting, while 41 and -1 are passed
// over.
TEST(HeatLine, HeatResultsAndRankingsInAnIndividualMeeting) {
  struct Case {
    std::string line;
    std::vector<SlotValues> slots;
  } cases[] = {
      {"Final: T1.12, T2.12, T1.13, T2.13", {{4, 1, 15}, {2, 2, 15}, {5, 1, 16}, {6, 2, 16}}},
      {"S: S1.12, S3.13, S2.14, S9.12, T4e-1.12", {{4, 0, 0}, {0, 0, 0}}},
      {"R: R1, R0, S4, T3", {{2, 0, 0}, {0, 0, 0}, {13, 0, 0}, {14, 3, 0}}},
      {"N: 7, 0, 40, 41, -1", {{7, 0, 0}, {0, 0, 0}, {40, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    MeetingState s = test::Meeting(1, 1, 16);
    s.RiderAvge[2] = 0.95f;
    test::ReadyToRace(s);
    test::ScriptedHost host;
    Random random(1);
    Engine(s, host, random).OrderTeams();
    for (int k = 1; k <= 16; ++k) s.RiderOrder[k] = static_cast<int16_t>(17 - k);
    // Element 0 is the number of programme heats run. Heat 14 has therefore not been raced, and
    // S2.14 takes no gate.
    s.ProgHeats[0] = 13;
    s.ProgHeats[12] = 15;  // runoffs or scratch races came in between
    s.ProgHeats[13] = 16;
    // The indexes are heat raced, place and column. S1.12 goes through ProgHeats[12] to heat 15
    // and finds rider 4; S3.13 finds no third rider in heat 16 and leaves an empty gate.
    s.HeatResult[15][1][1] = 4;
    s.HeatResult[15][2][1] = 2;
    s.HeatResult[16][1][1] = 5;
    s.HeatResult[16][2][1] = 6;
    s.HeatResult[15][0][1] = 37;  // the list length is never read as a rider
    EXPECT_EQ(Stage(s, c.line), c.slots);
  }
}

TEST(HeatLine, NumberEntriesCountFromTheEndOfTheGroups) {
  MeetingState s = test::Meeting(1, 3, 6);
  test::ReadyToRace(s);
  // Three groups of 6 make 18 riders, so 5 becomes rider 23. R1 and 0 take no gate when there are
  // several groups.
  EXPECT_EQ(Stage(s, "Heat: 5, A1, R1, 0"), (std::vector<SlotValues>{{23, 0, 0}, {1, 0, 0}}));
}

// One leading digit is enough to drop the title, as "12b" shows, and a long title is cut at 20
// characters.
TEST(HeatLine, TitleIsKeptWhenItDoesNotBeginWithANumber) {
  struct Case {
    std::string line, title;
  } cases[] = {{"Heat 7: A1, B1", "Heat 7"},
               {"7: A1, B1", ""},
               {"12b: A1, B1", ""},
               {"Final: A1, B1", "Final"},
               {"A Very Long Heat Title Indeed: A1, B1", "A Very Long Heat Tit"}};
  for (const auto& c : cases) {
    MeetingState s = TwoTeams();
    Stage(s, c.line);
    EXPECT_EQ(s.HeatTitle, c.title) << c.line;
  }
}

TEST(HeatLine, ProgrammedRidesCountOnceForRiderNamedByGroupAndNumber) {
  MeetingState s = TwoTeams();
  // Starting at 3 leaves room to see a second deduction, which would give 1 instead of 2.
  for (int r = 1; r <= 14; ++r) s.RiderProgRides[r] = 3;
  Stage(s, "Heat 1: A1, B1, AN1, BR2");
  EXPECT_EQ(s.RiderProgRides[1], 2);
  EXPECT_EQ(s.RiderProgRides[8], 2);
  EXPECT_EQ(s.RiderProgRides[7], 3);  // AN1: a nominated slot is not a programmed ride
  EXPECT_EQ(s.LastScriptPos, 1);
  // Staged again after a pause: resolved afresh, counted once.
  s.MtgState = 1;
  test::ScriptedHost host;
  Random random(1);
  Engine(s, host, random).RunHeatLine();
  EXPECT_EQ(s.RiderProgRides[1], 2);
  // With scoring off nothing is counted.
  MeetingState off = TwoTeams();
  off.Scoring = 0;
  Stage(off, "Heat 1: A1, B1");
  EXPECT_EQ(off.RiderProgRides[1], 0);
}

// B9 does not exist in a team of 7, which leaves one rider and no race. The line still becomes
// LastScriptPos, although no heat number is used up.
TEST(HeatLine, NoHeatAndNoPauseWhereNoHeatCanBeRun) {
  struct Case {
    const char* name;
    std::string line;
    int heatNo;
  } cases[] = {{"one rider", "Heat: A1, B9", 0},
               {"40 heats run", "Heat: A1, B1", 40},
               {"no entries", "NUMTEAMS=2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeetingState s = TwoTeams();
    s.HeatNo = static_cast<int16_t>(c.heatNo);
    Stage(s, c.line);
    EXPECT_EQ(s.MtgState, 1);  // step mode goes on: nothing to wait for
    EXPECT_EQ(s.HeatNo, c.heatNo);
    EXPECT_EQ(s.LastScriptPos, 1);
  }
}

TEST(HeatLine, LineWithoutEntriesLeavesTheStagedHeatAlone) {
  MeetingState s = TwoTeams();
  Stage(s, "Heat 1: A1, B1, A2, B2");
  // This line has a colon but nothing after it, so the line-up and title of the heat before must
  // survive.
  Stage(s, "TITLE=Test: ");
  EXPECT_EQ(s.HeatSize, 4);
  EXPECT_EQ(s.HeatTitle, "Heat 1");
}

// Numbers that are huge, negative, fractional or in exponent form must not produce an index
// outside the tables. The directive lines are also given straight to RunHeatLine, without the
// interpreter in front of it.
TEST(HeatLine, HostileEntriesStayWithinTheLineUpAndTheRiderNumbers) {
  const std::vector<std::string> lines = {
      "H: 1e9, -3, A1e9, A-1, AN0, AR99, SA0, SZ1, S0.1, S1.0, S9.1, S1.99, T0.5, T1.-1",
      "H: R-0, R1e400, 40.4, 0.5, ST, SAN, SBT1e5, T, S., .., ,,,,,,,,,,,, A1",
      "H: 1 2, A 3, B 2, a1, b1, A1.49999, B7.5000001, S1.2e0, T2.1e0",
      ":::: A1, B1",
      "-: A1, B1",
      "NOMINATED-1e9,-1e9",
      "SUPPORT-1e300",
      "RUNOFFS--5",
      "H: " + std::string(5000, 'A') + ", " + std::string(300, '9'),
  };
  for (int groups : {1, 2, 9}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(line.substr(0, 60));
      // The three sizes are one group of 7, two teams of 7 and nine teams of 4, the last filling
      // 36 of the 40 rider numbers.
      MeetingState s = test::Meeting(groups == 1 ? 1 : groups, groups, groups == 9 ? 4 : 7);
      test::ReadyToRace(s);
      // One heat is recorded as raced, so that entries such as S1.2e0 and T2.1e0 have a result
      // table to look into.
      s.ProgHeats[0] = 1;
      s.ProgHeats[1] = 1;
      s.HeatResult[1][1][1] = 3;
      // The value 99 lies outside 0 to 40, so an entry like S0.1 that read place 0 as a rider
      // would fail the range check below.
      s.HeatResult[1][0][1] = 99;
      for (const auto& slot : Stage(s, line)) {
        EXPECT_GE(slot.rider, 0);
        EXPECT_LE(slot.rider, 40);
        EXPECT_GE(slot.chain, 0);
        EXPECT_LE(slot.chain, 40);
      }
      EXPECT_LE(s.HeatSize, 8);
    }
  }
}

}  // namespace
}  // namespace tarvolo
