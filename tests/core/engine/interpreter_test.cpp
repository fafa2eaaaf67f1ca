// SPDX-License-Identifier: GPL-3.0-or-later
// The script interpreter: directives, run states, pause and resume, the end of the programme.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/meeting_fixture.h"
#include "support/scripted_host.h"

namespace tarvolo {
namespace {

// The settings are given before ReadyToRace and kept apart from the Cur fields, which directives
// change. Their values are chosen to be recognisable when a directive restores them: RESERVES-on
// must bring CurResUse back to 4, and STARTPOS-FIXED must bring CurStartGrid back to 2.
MeetingState TwoTeams() {
  MeetingState s = test::Meeting(2, 2, 7);
  s.ResUse = 4;
  s.StartGrid = 2;
  s.Runoffs = 2;
  test::ReadyToRace(s);
  return s;
}

// Runs a script in meeting mode 0 (or as set up) and returns the host's record.
test::ScriptedHost RunLines(MeetingState& s, const std::vector<std::string>& lines,
                            uint64_t seed = 3) {
  test::SetScript(s, lines);
  s.ScriptPos = 1;
  test::ScriptedHost host;
  Random random(seed);
  // The engine lives only for this call; what the run leaves is read from the meeting and from the
  // returned host.
  Engine(s, host, random).RunScript();
  return host;
}

// Each directive runs alone on a fresh meeting. An unknown argument such as MAYBE or SOMETIMES
// changes nothing, and case and blanks are ignored. RUNOFFS sets HeatSize to 3 only when asked for
// 3 with the Runoffs setting at 2; 9, or a setting of 1, leaves 4. SCORING-OPTIONAL turns scoring
// on, or off when SpclRaces is 2.
TEST(Directives, SetTheRulesInForce) {
  struct Case {
    const char* line;
    // A nullptr here makes an empty std::function, which the loop tests before calling; check is
    // always filled in.
    std::function<void(MeetingState&)> before;
    std::function<void(const MeetingState&)> check;
  } cases[] = {
      {"NOMINATED-3,2", nullptr,
       [](const MeetingState& s) {
         // The second argument is a number of places, not the last place: 3 + 2 - 1 = 4.
         EXPECT_EQ(s.NomFirst, 3);
         EXPECT_EQ(s.NomLast, 4);
       }},
      {"NOMINATED-0,9", nullptr,
       [](const MeetingState& s) {
         // A first place of 0 falls back to 1, and nine places are held to the seven riders of the
         // team.
         EXPECT_EQ(s.NomFirst, 1);
         EXPECT_EQ(s.NomLast, 7);
       }},
      // The last place is rounded as stored: 2 + 2.5 - 1 = 3.5 gives 4 (halves to even).
      {"NOMINATED-2,2.5", nullptr,
       [](const MeetingState& s) {
         EXPECT_EQ(s.NomFirst, 2);
         EXPECT_EQ(s.NomLast, 4);
       }},
      {"NOMINATED-2",
       [](MeetingState& s) {
         // A mark left from an earlier use of place 5 has to be cleared, or that place would still
         // look taken.
         s.RRExtraSlot = 1;
         s.NomUsed[5] = 1;
       },
       [](const MeetingState& s) {
         EXPECT_EQ(s.NomFirst, 2);
         EXPECT_EQ(s.NomLast, 6);
         EXPECT_EQ(s.NomUsed[5], 0);
       }},
      {"RESERVES-OFF", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.CurResUse, 7); }},
      {"RESERVES-on", [](MeetingState& s) { s.CurResUse = 7; },
       [](const MeetingState& s) { EXPECT_EQ(s.CurResUse, 4); }},
      {"RESERVES-MAYBE", [](MeetingState& s) { s.CurResUse = 2; },
       [](const MeetingState& s) { EXPECT_EQ(s.CurResUse, 2); }},
      {"RDRREP-ON", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.CurRdrRep, 1); }},
      {"RDRREP-OFF", [](MeetingState& s) { s.CurRdrRep = 1; },
       [](const MeetingState& s) { EXPECT_EQ(s.CurRdrRep, 0); }},
      {"RUNOFFS-9", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.HeatSize, 4); }},
      {"RUNOFFS-3", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.HeatSize, 3); }},
      {"RUNOFFS-3", [](MeetingState& s) { s.Runoffs = 1; },
       [](const MeetingState& s) { EXPECT_EQ(s.HeatSize, 4); }},
      {"SCORING-OFF", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.Scoring, 0); }},
      {"scoring-optional", [](MeetingState& s) { s.Scoring = 0; },
       [](const MeetingState& s) { EXPECT_EQ(s.Scoring, 1); }},
      {"SCORING-OPTIONAL", [](MeetingState& s) { s.SpclRaces = 2; },
       [](const MeetingState& s) { EXPECT_EQ(s.Scoring, 0); }},
      {"SCORING-SOMETIMES", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.Scoring, 1); }},
      {"STARTPOS-FIXED", [](MeetingState& s) { s.CurStartGrid = 0; },
       [](const MeetingState& s) { EXPECT_EQ(s.CurStartGrid, 2); }},
      {"STARTPOS-PREF", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.CurStartGrid, 1); }},
      {"STARTPOS-PREF", [](MeetingState& s) { s.StartGrid = 0; },
       [](const MeetingState& s) { EXPECT_EQ(s.CurStartGrid, 0); }},
      {"TACSUBS-ON", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.CurTacSubs, 1); }},
      {"TACSUBS-UNRES", nullptr, [](const MeetingState& s) { EXPECT_EQ(s.CurTacSubs, 2); }},
      {"TACSUBS-OFF", [](MeetingState& s) { s.CurTacSubs = 2; },
       [](const MeetingState& s) { EXPECT_EQ(s.CurTacSubs, 0); }},
      {" Tacsubs - unres - ignored", nullptr,
       [](const MeetingState& s) { EXPECT_EQ(s.CurTacSubs, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    MeetingState s = TwoTeams();
    if (c.before) c.before(s);
    // The second line runs no heat, so the walk goes on past the directive and reaches the end of
    // the script.
    RunLines(s, {c.line, "NUMTEAMS=2"});
    c.check(s);
    EXPECT_EQ(s.MtgState, 3);
    // Runoffs may race; no other directive runs a heat.
    if (std::string(c.line).rfind("RUNOFFS", 0) != 0) {
      // Searching backwards from position 0 can only match at the start, which makes the condition
      // above a prefix test.
      EXPECT_EQ(s.HeatNo, 0);
    }
  }
}

// 1e400 is too large for a double and 1e300 for an integer, so neither may reach a conversion
// unchecked. NOMINATED falls back to the whole team, places 1 to 7, and RUNOFFS to four gates,
// while SUPPORT keeps the number it had.
TEST(Directives, ArgumentsOutOfRangeTakeTheDefaultOrChangeNothing) {
  MeetingState s = TwoTeams();
  s.SupportRiders = 2;
  RunLines(s, {"NOMINATED-1e9,-1e9", "RUNOFFS-1e400", "SUPPORT-1e300", "Heat: A1, B1"});
  EXPECT_EQ(s.NomFirst, 1);
  EXPECT_EQ(s.NomLast, 7);
  EXPECT_EQ(s.HeatSize, 4);
  EXPECT_EQ(s.SupportRiders, 2);
  EXPECT_EQ(s.ScriptPos, 4);
}

// Three groups without teams: the argument 3 must not reach HeatSize, although Runoffs is 2.
TEST(Directives, RunoffsAreIgnoredInAnIndividualMeetingOfSeveralGroups) {
  MeetingState s = test::Meeting(1, 3, 6);
  s.Runoffs = 2;
  test::ReadyToRace(s);
  RunLines(s, {"RUNOFFS-3"});
  EXPECT_EQ(s.HeatSize, 4);
}

TEST(Directives, SupportEndsTheMainProgrammeWithTheScriptOnTheNextLine) {
  struct Case {
    const char* line;
    int supportRiders;
  } cases[] = {
      {"SUPPORT", 3}, {"SUPPORT-5", 5}, {"SUPPORT-25", 3}, {"SUPPORT-9", 3}, {"SUPPORT-0", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    MeetingState s = TwoTeams();
    s.ResPlacings = 2;
    s.NumReserves = 2;
    s.SupportRiders = 3;
    s.MinRides = 4;
    auto host =
        RunLines(s, {"Heat 1: A1, B1, A2, B2", c.line, "Support 1: 15, 16", "Support 2: 17, 18"});
    EXPECT_EQ(s.SupportRiders, c.supportRiders);
    EXPECT_EQ(s.MtgState, 3);
    EXPECT_EQ(s.SupportFlag, 1);
    // The minimum of 4 rides belongs to the main programme and is dropped when that ends.
    EXPECT_EQ(s.MinRides, 0);
    EXPECT_EQ(s.MainHeats, 1);
    EXPECT_EQ(s.HeatNo, 1);
    EXPECT_EQ(s.ScriptPos, 3);
    EXPECT_EQ(host.reports, 1);
  }
}

// The hyphen before the colon gives this line the shape of a directive, so it has to fall through
// to the heat lines when no directive matches.
TEST(Interpreter, SemiFinalIsAHeatLineNotADirective) {
  MeetingState s = TwoTeams();
  RunLines(s, {"Semi-Final: A1, B1, A2, B2"});
  EXPECT_EQ(s.HeatNo, 1);
  EXPECT_EQ(s.HeatTitle, "Semi-Final");
}

TEST(Interpreter, ComputerRunsTheWholeProgrammeInOneCallAndReportsAtTheEnd) {
  MeetingState s = TwoTeams();
  auto host = RunLines(s, {"NUMTEAMS=2", "Heat 1: A1, B1, A2, B2", "TACSUBS-ON",
                           "Heat 2: A3, B3, A4, B4", "Heat 3: A5, B5"});
  EXPECT_EQ(s.MtgState, 3);
  EXPECT_EQ(s.HeatNo, 3);
  EXPECT_EQ(s.MainHeats, 3);
  EXPECT_EQ(s.ScriptPos, 5);
  EXPECT_EQ(s.SupportFlag, 0);
  EXPECT_EQ(host.reports, 1);
  // One status entry for each heat raced, while the report is made once for the whole run.
  EXPECT_EQ(host.status.size(), 3u);
  EXPECT_EQ(s.ProgHeats[0], 3);
}

TEST(Interpreter, FortyHeatsEndTheMeetingWithLinesLeft) {
  MeetingState s = TwoTeams();
  s.MaxRides = 9;
  // ReadyToRace is called again because MaxRides was changed after TwoTeams had already prepared
  // the meeting.
  test::ReadyToRace(s);
  std::vector<std::string> lines;
  for (int h = 1; h <= 45; ++h) lines.push_back("Heat " + std::to_string(h) + ": A1, B1, A2, B2");
  RunLines(s, lines);
  EXPECT_EQ(s.HeatNo, 40);
  EXPECT_EQ(s.MtgState, 3);
  EXPECT_EQ(s.MainHeats, 40);
  // The position stays on the line of the last heat; the five lines after it are never reached.
  EXPECT_EQ(s.ScriptPos, 40);
  EXPECT_EQ(s.RiderRides[1], 40);
  // Rider 1 is named in all 40 heats, so the limit of 9 has grown with his rides instead of
  // cutting them short.
  EXPECT_EQ(s.MaxRides, 40);
}

TEST(Interpreter, ScriptBeyondWhatScriptPosCanCountEndsAtItsLastCountableLine) {
  MeetingState s = TwoTeams();
  std::vector<std::string> lines(40000, "NUMTEAMS=2");
  lines[32766] = "Heat 1: A1, B1";  // line 32767
  lines[39999] = "Heat 2: A2, B2";
  RunLines(s, lines);
  EXPECT_EQ(s.MtgState, 3);
  EXPECT_EQ(s.ScriptPos, 32767);
  EXPECT_EQ(s.HeatNo, 1);
}

// Even with no line to run, the meeting must reach its end state and make its report.
TEST(Interpreter, EmptyScriptEndsAtOnce) {
  MeetingState s = TwoTeams();
  auto host = RunLines(s, {});
  EXPECT_EQ(s.MtgState, 3);
  EXPECT_EQ(host.reports, 1);
}

// Step mode: a player manages team A. Every heat line is a pause point; Continue stages it
// again and runs it after the heat manager's Start.
TEST(StepMode, PausesAtEveryHeatLineAndResumesOnContinue) {
  MeetingState s = TwoTeams();
  s.Players[0] = 1;
  s.Players[1] = 1;
  // One programmed ride each makes a double count visible: rider 2 must end at 0 however often
  // heat 2 is staged.
  for (int r = 1; r <= 14; ++r) s.RiderProgRides[r] = 1;
  test::SetScript(s, {"Heat 1: A1, B1", "TACSUBS-ON", "RESERVES-OFF", "Heat 2: A2, B2", "Heat: A3",
                      "Heat 3: A3, B3"});
  s.ScriptPos = 1;
  test::ScriptedHost host;
  Random random(5);
  Engine engine(s, host, random);

  engine.RunScript();  // heat 1 is raced at once after the heat manager's Start
  EXPECT_EQ(s.HeatNo, 1);
  EXPECT_EQ(s.MtgState, 2);
  EXPECT_EQ(s.ScriptPos, 4);  // paused on heat 2 with its line-up staged
  EXPECT_EQ(s.HeatLineup[1][1], 2);
  EXPECT_EQ(s.CurTacSubs, 1);
  EXPECT_EQ(s.CurResUse, 7);
  EXPECT_EQ(s.RiderProgRides[2], 0);
  EXPECT_EQ(host.reports, 3);  // after heat 1 and after each directive
  EXPECT_EQ(host.heatManagerSlots, (std::vector<int>{0}));

  // The queued Cancel is used up by the next opening of the heat manager. With nothing queued,
  // this host lets the heat start.
  host.actions.push_back(test::Cancel());
  engine.RunScript();  // Continue, then Cancel: heat 2 waits again
  EXPECT_EQ(s.HeatNo, 1);
  EXPECT_EQ(s.MtgState, 2);
  EXPECT_EQ(s.ScriptPos, 4);

  engine.RunScript();  // Continue and Start: heat 2 is raced, the one-rider line is passed
  EXPECT_EQ(s.HeatNo, 2);
  EXPECT_EQ(s.RiderProgRides[2], 0);  // counted once though staged three times
  EXPECT_EQ(s.MtgState, 2);
  EXPECT_EQ(s.ScriptPos, 6);

  engine.RunScript();
  EXPECT_EQ(s.HeatNo, 3);
  EXPECT_EQ(s.MtgState, 3);
  EXPECT_EQ(s.MainHeats, 3);
  // There are four openings for three heats, because the cancelled one for heat 2 is recorded as
  // well.
  EXPECT_EQ(host.heatManagerSlots, (std::vector<int>{0, 0, 0, 0}));
}

// Two teams level after a heat without scoring: the RUNOFFS line holds the walk until the
// runoff has been raced, one heat per Continue when a player takes part.
TEST(StepMode, RunoffsWaitOnTheRunoffsLineAndRunOnePerContinue) {
  // Mode 1 gives team A to a player, and mode 0 leaves both teams to the computer. Both must end
  // in the same state, but mode 0 gets there in a single RunScript.
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    MeetingState s = TwoTeams();
    s.Runoffs = 3;
    s.Players[0] = static_cast<int16_t>(mode);
    s.Players[1] = static_cast<int16_t>(mode);
    // With scoring off, heat 1 cannot separate the teams, so a runoff is due whichever result the
    // seed produces.
    test::SetScript(
        s, {"SCORING-OFF", "Heat 1: A1, B1, A2, B2", "RUNOFFS-2", "SCORING-ON", "Heat 2: A3, B3"});
    s.ScriptPos = 1;
    test::ScriptedHost host;
    Random random(21);
    Engine engine(s, host, random);
    engine.RunScript();
    if (mode == 1) {
      EXPECT_EQ(s.HeatNo, 1);
      EXPECT_EQ(s.RunoffsPending, 1);
      // State 1 and not 2: the runoff is pending, but no line-up has been staged to wait for
      // Start.
      EXPECT_EQ(s.MtgState, 1);
      EXPECT_EQ(s.ScriptPos, 3);  // still on the RUNOFFS line
      engine.RunScript();         // Continue: the runoff, then on to heat 2, staged
      EXPECT_EQ(s.HeatNo, 2);
      EXPECT_EQ(s.HeatTitle, "Heat 2");
      EXPECT_EQ(s.RunoffsPending, 0);
      EXPECT_EQ(s.MtgState, 2);
      EXPECT_EQ(s.ScriptPos, 5);
      engine.RunScript();
    }
    EXPECT_EQ(s.MtgState, 3);
    // Heat 1, the runoff and heat 2 each use a heat number, while only two of them count as
    // programme heats.
    EXPECT_EQ(s.HeatNo, 3);
    EXPECT_EQ(s.ProgHeats[0], 2);  // the runoff is no programme heat
    // Column 0 holds runoff wins here. Which team wins depends on the seed, so only the sum is
    // fixed.
    EXPECT_EQ(s.TeamCountback[1][0] + s.TeamCountback[2][0], 1);
    EXPECT_EQ(s.Scoring, 1);
  }
}

}  // namespace
}  // namespace tarvolo
