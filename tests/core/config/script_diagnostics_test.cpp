// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/script_diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/script_test_support.h"

namespace tarvolo {
namespace {

using test::LoadText;

// Checks the script diagnostics at two levels. Single heat entries and misspelt names go straight
// to CheckHeatEntry and ClosestName, with small meetings built here that set nothing but the three
// sizes. Whole scripts go through LoadText, which loads them into a freshly reset meeting and
// hands back the result with its warnings. Those warnings are compared in order, by line number
// and by a piece of the message, so a change in wording or in the order of reporting shows up
// here.
MeetingState Meeting(int teams, int groups, int riders) {
  MeetingState s;
  s.NumTeams = static_cast<int16_t>(teams);
  s.NumGroups = static_cast<int16_t>(groups);
  s.NumRiders = static_cast<int16_t>(riders);
  return s;
}

TEST(CheckHeatEntry, FormsAndRangesOfTheEntries) {
  // Two teams of 7 give groups A and B with members 1 to 7, so B7 is the last valid member and B8
  // the first refused.
  const MeetingState twoTeams = Meeting(2, 2, 7);
  const MeetingState oneGroup = Meeting(1, 1, 16);
  // Three groups of 6 make 18 riders: the bare number 5 is accepted and 23 is refused, although 23
  // would fit in a larger meeting.
  const MeetingState threeGroups = Meeting(1, 3, 6);
  using F = HeatEntryForm;
  struct Case {
    // Points at one of the meetings above, which must stay alive while the table is in use.
    const MeetingState* s;
    const char* entry;
    // The number of heats an entry may look back on. S2.11 needs heat 11 to be among them, so it
    // is accepted with 11 and refused with 10.
    int heatsBefore;
    // The form is expected for refused entries too: B8 is still recognised as a Member entry, and
    // only its number is wrong.
    F form;
    bool accepted;
  } cases[] = {
      {&twoTeams, "B3", 0, F::Member, true},
      {&twoTeams, "b7", 0, F::Member, true},
      {&twoTeams, "B8", 0, F::Member, false},
      {&twoTeams, "A9", 0, F::Member, false},
      {&twoTeams, "A0.5", 0, F::Member, false},
      {&twoTeams, "A", 0, F::Member, false},
      {&twoTeams, "A1e300", 0, F::Member, false},
      {&twoTeams, "AN2", 0, F::NominatedInGroup, true},
      {&twoTeams, "an2", 0, F::NominatedInGroup, true},
      {&twoTeams, "AR1", 0, F::ByAverageInGroup, true},
      {&twoTeams, "AS8", 0, F::RankedInGroup, false},
      {&twoTeams, "BT1", 0, F::ChainInGroup, true},
      {&twoTeams, "AX3", 0, F::Member, false},
      {&twoTeams, "SB2", 0, F::MemberOfPlacedTeam, true},
      {&twoTeams, "SAN1", 0, F::NominatedInPlacedTeam, true},
      {&twoTeams, "SAR1", 0, F::ByAverageInPlacedTeam, true},
      {&twoTeams, "SBS2", 0, F::RankedInPlacedTeam, true},
      {&twoTeams, "SAT9", 0, F::ChainInPlacedTeam, false},
      {&twoTeams, "S", 0, F::MeetingPlace, false},
      {&twoTeams, "S4", 0, F::MeetingPlace, false},  // needs one group
      {&oneGroup, "S4", 0, F::MeetingPlace, true},
      {&oneGroup, "S17", 0, F::MeetingPlace, false},
      {&twoTeams, "S2.11", 11, F::HeatPlace, true},
      {&twoTeams, "S2.11", 10, F::HeatPlace, false},
      {&twoTeams, "S9.1", 5, F::HeatPlace, false},
      {&twoTeams, "SC1", 0, F::MeetingPlace, false},  // C is no group here
      {&oneGroup, "T3", 0, F::ChainPlace, true},
      {&twoTeams, "T3", 0, F::ChainPlace, false},
      {&twoTeams, "T1.12", 13, F::ChainHeatPlace, true},
      {&twoTeams, "T0.12", 13, F::ChainHeatPlace, false},
      {&oneGroup, "R5", 0, F::ByAverage, true},
      {&oneGroup, "R0", 0, F::ByAverage, true},
      {&twoTeams, "R1", 0, F::ByAverage, false},
      {&oneGroup, "7", 0, F::RiderNumber, true},
      {&oneGroup, "41", 0, F::RiderNumber, false},
      {&threeGroups, "5", 0, F::RiderNumber, true},
      {&threeGroups, "23", 0, F::RiderNumber, false},
      {&twoTeams, "C1", 0, F::RiderNumber, false},
      {&twoTeams, "0", 0, F::RiderNumber, false},
  };
  // The entry is streamed into each check because the rows share the same source lines, and a
  // failure would otherwise not tell which row it came from.
  for (const auto& c : cases) {
    const HeatEntryCheck r = CheckHeatEntry(c.entry, *c.s, c.heatsBefore);
    EXPECT_EQ(r.form, c.form) << c.entry;
    EXPECT_EQ(r.accepted, c.accepted) << c.entry << ": " << r.problem;
    // The problem text and the verdict must agree: a refusal always carries a reason, and an
    // accepted entry carries none.
    EXPECT_EQ(r.problem.empty(), c.accepted) << c.entry;
  }
}

// The three names that get a suggestion are each one letter short of a directive. Ordinary heat
// text such as "HEAT 1" and a short scrap such as "RD" must give an empty string, or the warnings
// would offer misleading hints.
TEST(ClosestName, MisspeltDirectivesAreRecognised) {
  EXPECT_EQ(ClosestName("RANKRIDERSCORE", DirectiveNames()), "RANKRIDERSCORES");
  EXPECT_EQ(ClosestName("TACSUB", DirectiveNames()), "TACSUBS");
  EXPECT_EQ(ClosestName("NOMINATE", DirectiveNames()), "NOMINATED");
  EXPECT_EQ(ClosestName("HEAT 1", DirectiveNames()), "");
  EXPECT_EQ(ClosestName("RD", DirectiveNames()), "");
}

// Each script gives exactly the warnings listed: the line and a part of the message.
TEST(ScriptWarnings, EverythingIgnoredOrCorrectedIsReportedWithItsLine) {
  struct Expected {
    int line;
    // Searched for inside the message, so a row quotes just the words that tell its warning from
    // others.
    const char* part;
  };
  struct Case {
    const char* script;
    // The complete list in the expected order. An empty list claims that the script gives no
    // warning, apart from the NUMRIDERS one filtered out below.
    std::vector<Expected> warnings;
  } cases[] = {
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\n1: A1, B1, A2, B2", {}},
      {"NUMTEAMS=2\r\nNUMTEAM=3",
       {{2, "unknown header keyword \"NUMTEAM\" (did you mean NUMTEAMS?)"}}},
      {"NUMTEAMS=2\r\nGROUPTITLE=b,Lions", {{2, "must be upper case (B)"}}},
      {"NUMTEAMS=2\r\nGROUPTITLE=K,Lions", {{2, "one of A to I"}}},
      {"NUMTEAMS=2\r\nGROUPTITLE=C,Lions", {{2, "the meeting has only 2 group(s)"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nRESERVES=5", {{3, "NumReserves 5 is not 0..4"}}},
      {"NUMTEAMS=5\r\n' comment\r\nNUMRIDERS=8",
       {{3, "NumRiders 8 is not allowed with 5 group(s): 2 is used"}}},
      {"NUMTEAMS=10\r\nNUMGROUPS=3", {{1, "NumTeams 10 is not 2..9"}}},
      {"NUMTEAMS=3\r\nRUNOFFS=4", {{2, "Runoffs 4 is replaced"}}},
      {"NUMTEAMS=2\r\nMAXAVERAGE=100",
       {{2, "MaxAverage 100 is not 1..99; the default scale: 12 is used"}}},
      {"NUMTEAMS=2\r\nRDRREPUSE=2,1\r\nNUMRIDERS=7\r\nTACSUBUSE=2,1",
       {{4, "TacSubPts 1 is not 2..99: 6 is used"}}},
      {"NUMTEAMS=2\r\nBONUSPTS=2\r\nPROGMARKING=,,,,,,,,,,,,,,,,,1",
       {{2, "BonusPts 2 does not apply with team scoring"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=4,5", {{2, "reads as 4; the rest \",5\" is ignored"}}},
      {"NUMTEAMS=2,2,9", {{1, "values after the second are ignored: \"9\""}}},
      {"NUMTEAMS=2\r\nNUMTEAMS=3", {{2, "already given on line 1"}}},
      {"NUMTEAMS=2\r\nRUNOFFS", {{2, "has no \"=\""}, {2, "RUNOFFS is ignored"}}},
      {"SPCLRACES=1,Grand Final Heat Winner",
       {{1, "is cut to 18 characters: \"Grand Final Heat W\""}}},
      {"PROGMARKING=N,I,T,X,R,F,FX,EXC,0,1,2,3,4,5,6,7,B,0",
       {{1, "\"EXC\" is cut to 2 characters"}}},
      {"PROGMARKING=N", {{1, "no 18th value"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\n1: A1, B8, A9, X1, B1",
       {
           {3, "entry \"B8\" is left out of the heat: the member number 8 is not 1..7"},
           {3, "entry \"A9\""},
           {3, "entry \"X1\""},
       }},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\n1: A1, A1, B1", {{3, "names a rider already in this heat"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\n1: A1, B1, A2, B2, A3, B3, A4, B4, A5",
       {{3, "at most 8 entries"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\n1: A1", {{3, "fewer than two riders"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nSemi-Final: A1, B1", {{3, "not counted as programmed rides"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nFinal: T1.2, T1.3\r\n1: A1, B1\r\n2: A2, B2",
       {{3, "entry \"T1.2\""}, {3, "entry \"T1.3\""}, {3, "fewer than two riders"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\n1: A1, B1\r\n2: A2, B2\r\nFinal: T1.1, T1.2", {}},
      {"NUMTEAMS=2\r\nRANKRIDERSCORE",
       {{2, "\"RANKRIDERSCORE\" is no directive (did you mean RANKRIDERSCORES?)"}}},
      {"NUMTEAMS=2\r\nTACSUB-ON", {{2, "did you mean TACSUBS?"}}},
      {"NUMTEAMS=2\r\nRESERVES-MAYBE",
       {{2, "RESERVES takes ON or OFF: \"MAYBE\" changes nothing"}}},
      {"NUMTEAMS=2\r\nscoring-optional\r\nSTARTPOS-SOMETIMES\r\nTACSUBS-unres",
       {{3, "STARTPOS takes FIXED or PREF"}}},
      {"NUMTEAMS=2\r\nRANKTEAMSCORES-NOW", {{2, "takes no argument"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nNOMINATED-0,9",
       {{3, "first place \"0\" is not 1..7"}, {3, "is not 1..7: NomLast 7"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nNOMINATED-3,2", {}},
      {"NUMTEAMS=2\r\nRUNOFFS-3", {{2, "RUNOFFS is ignored"}}},
      {"NUMTEAMS=2\r\nRUNOFFS=1\r\nRUNOFFS-9", {{3, "runoffs of 4 riders"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nSUPPORT-9", {{3, "SupportRiders keeps its value"}}},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nSUPPORT-5\r\nSUPPORT", {}},
      {"NUMGROUPS=2\r\nTFRTEAM-SA>B", {{2, "TFRTEAM is ignored in an individual meeting"}}},
      {"NUMTEAMS=2\r\nTFRRIDER-A1", {{2, "needs a source"}}},
      {"NUMTEAMS=2\r\nGROUPTITLE=A,Lions: A1",
       {{2, "also reads it as a heat line"}, {2, "fewer than two"}}},
      {"NUMTEAMS=2\r\n1: A1, B1",
       {{0, "NUMRIDERS is not given: NumRiders 40 is not allowed with 2 group(s): 2 is used"}}},
      {"NUMTEAMS=2\r\nHello there", {{2, "is no header line, directive or heat line"}}},
      {"~League Match~\r\nNUMTEAMS=2", {}},
      {"~League Match~\r\nNUMTEAMS=2\r\n~Another", {{3, "only the first line with a name"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto l = LoadText(c.script);
    // Ignored or corrected lines never make a load fail in these cases: the result is ok and the
    // problems appear only as warnings.
    ASSERT_TRUE(l.result.ok);
    // Most cases leave NUMRIDERS out for brevity; its own warning is checked where expected.
    const bool wantsMissingRiders = !c.warnings.empty() && c.warnings[0].line == 0;
    std::vector<ScriptWarning> got;
    for (const auto& w : l.result.warnings) {
      // A case that wants the NUMRIDERS warning must list it first, since the flag looks at the
      // first expected line alone. For the other cases the message is dropped here, before the
      // counts are compared.
      if (wantsMissingRiders || w.message.find("NUMRIDERS is not given") == std::string::npos) {
        got.push_back(w);
      }
    }
    // Joins all remaining warnings into one text, so that a failed check shows everything the
    // loader reported and not just the item that differed.
    std::string all;
    for (const auto& w : got) all += std::to_string(w.line) + ": " + w.message + "\n";
    // Has to be an ASSERT: the loop below indexes got by the length of the expected list and would
    // read past its end if fewer warnings came back. The price is that a wrong count ends the test
    // before the later cases run.
    ASSERT_EQ(got.size(), c.warnings.size()) << all;
    for (size_t i = 0; i < c.warnings.size(); ++i) {
      EXPECT_EQ(got[i].line, c.warnings[i].line) << all;
      EXPECT_NE(got[i].message.find(c.warnings[i].part), std::string::npos) << all;
    }
  }
}

TEST(ScriptWarnings, HeatLinesAfterTheFortiethHeatAreNeverRun) {
  std::string script = "NUMTEAMS=2\r\nNUMRIDERS=7\r\n";
  for (int heat = 1; heat <= 42; ++heat) {
    script += std::to_string(heat) + ": A1, B1\r\n";
    if (heat == 20) script += "Empty: A9\r\n";  // runs no heat, so it does not count
  }
  const auto l = LoadText(script);
  ASSERT_TRUE(l.result.ok);
  std::vector<int> never;
  // Other warnings, such as those for the Empty line, are passed over, so only the lines reported
  // as never run are compared.
  for (const auto& w : l.result.warnings) {
    if (w.message.find("never run") != std::string::npos) never.push_back(w.line);
  }
  EXPECT_EQ(never, (std::vector<int>{44, 45}));
}

TEST(ScriptWarnings, AFailedLoadSaysWhichLineEndedIt) {
  const auto l = LoadText("NUMTEAMS=2\r\n\r\nMAXRIDES=99999");
  EXPECT_FALSE(l.result.ok);
  // Only the fatal line is reported: the missing NUMRIDERS, which a completed load would warn
  // about, is not mentioned.
  ASSERT_EQ(l.result.warnings.size(), 1u);
  EXPECT_EQ(l.result.warnings[0].line, 3);
  EXPECT_NE(l.result.warnings[0].message.find("does not fit a 16-bit number"), std::string::npos);
}

}  // namespace
}  // namespace tarvolo
