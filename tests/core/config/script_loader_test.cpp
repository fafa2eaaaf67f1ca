// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/script_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/script_files.h"
#include "core/config/script_test_support.h"

namespace tarvolo {
namespace {

using test::LoadText;
using test::ResetMeeting;
using test::WriteScript;

// Checks how LoadCompetition turns the bytes of a script file into a MeetingState: the stored
// lines, the validated header values, the programmed rides and the display name. Most tests use
// LoadText, which starts from a reset meeting each time. Tests about what survives from one load
// to the next keep their own state and call LoadCompetition on it directly. Scripts are written to
// temporary files, except for the fixture that Data finds in the test data folder. In the expected
// Script lists, element 0 is an empty string and the first stored line has index 1.
std::string Data(const std::string& name) {
  return std::string(TARVOLO_TEST_DATA) + "/scripts/" + name;
}

// The input mixes CR LF, a lone CR, a lone LF and a last line with no end, and each of them must
// close a line. Comments are dropped even when indented, and so is the line with no characters at
// all.
TEST(LoadCompetition, StoredLinesDropCommentsAndLinesOfLengthZero) {
  const auto l = LoadText(
      "' a comment\r\n"
      "   ' an indented comment\r\n"
      "\r\n"
      "  NUMTEAMS=2  \r\n"
      "    \r\n"
      "\tTabbed\t\r"
      "Heat 1: A1, B1\n"
      "last line without an end");
  ASSERT_TRUE(l.result.ok);
  // The first empty string is element 0. The second is the line of four spaces: it had a length,
  // so it is kept, and trimming leaves nothing of it. Only spaces are trimmed, which is why the
  // tabs around Tabbed survive.
  EXPECT_EQ(l.state.Script,
            (std::vector<std::string>{"", "NUMTEAMS=2", "", "\tTabbed\t", "Heat 1: A1, B1",
                                      "last line without an end"}));
}

// With no header line at all, the reset values still pass through validation. The 40 riders stand
// because there is one group; with two groups the same 40 would be replaced by 2.
TEST(LoadCompetition, OnlyCommentsGiveAnEmptyScriptAndValidatedResetValues) {
  const auto l = LoadText("' nothing but a comment\r\n");
  ASSERT_TRUE(l.result.ok);
  // Just element 0, the comment having been dropped.
  EXPECT_EQ(l.state.Script.size(), 1u);
  EXPECT_EQ(l.state.NumTeams, 1);
  EXPECT_EQ(l.state.NumGroups, 1);
  EXPECT_EQ(l.state.NumRiders, 40);
  EXPECT_EQ(l.state.TacSubPts, 6);
  EXPECT_EQ(l.state.MaxAverage, 12);
  EXPECT_EQ(l.state.RunoffCheckPos, 4);
}

TEST(LoadCompetition, HeaderKeywordsAndTheirValidation) {
  struct Case {
    const char* script;
    // Looks only at the fields its script is about. A keyword the script leaves out takes part
    // with its reset value, which can decide the outcome: RESERVES=3 without NUMRIDERS ends as 0.
    std::function<void(const MeetingState&)> expect;
  } cases[] = {
      {"NUMTEAMS=1\r\nNUMGROUPS=3",
       [](auto& s) {
         EXPECT_EQ(s.NumTeams, 1);
         // NUMGROUPS counts only in an individual meeting, that is with NumTeams 1.
         EXPECT_EQ(s.NumGroups, 3);
       }},
      {"NUMTEAMS=10\r\nNUMGROUPS=3",
       [](auto& s) {
         // 10 is outside 2..9, so the meeting falls back to an individual one, and NUMGROUPS then
         // applies.
         EXPECT_EQ(s.NumTeams, 1);
         EXPECT_EQ(s.NumGroups, 3);
         EXPECT_EQ(s.ResPlacings, 2);
       }},
      {"NUMTEAMS=4\r\nNUMGROUPS=3",
       [](auto& s) {
         EXPECT_EQ(s.NumTeams, 4);
         // In a team meeting each team is a group, so the 4 teams override NUMGROUPS=3.
         EXPECT_EQ(s.NumGroups, 4);
       }},
      {"NUMTEAMS=2", [](auto& s) { EXPECT_EQ(s.ProgGroups, 2); }},
      {"NUMTEAMS=4,3", [](auto& s) { EXPECT_EQ(s.ProgGroups, 3); }},
      {"NUMTEAMS=4,5", [](auto& s) { EXPECT_EQ(s.ProgGroups, 4); }},
      {"NUMTEAMS=2", [](auto& s) { EXPECT_EQ(s.NumRiders, 2); }},
      {"NUMTEAMS=5\r\nNUMRIDERS=8", [](auto& s) { EXPECT_EQ(s.NumRiders, 2); }},
      {"NUMTEAMS=4\r\nNUMRIDERS=8", [](auto& s) { EXPECT_EQ(s.NumRiders, 8); }},
      {"NUMGROUPS=8\r\nNUMRIDERS=3", [](auto& s) { EXPECT_EQ(s.NumRiders, 3); }},
      {"NUMGROUPS=9\r\nNUMRIDERS=3", [](auto& s) { EXPECT_EQ(s.NumRiders, 2); }},
      {"NUMRIDERS=41", [](auto& s) { EXPECT_EQ(s.NumRiders, 2); }},
      {"NUMRIDERS=4,5", [](auto& s) { EXPECT_EQ(s.NumRiders, 4); }},
      {"NUMRIDERS=6.5", [](auto& s) { EXPECT_EQ(s.NumRiders, 6); }},
      {"NUMRIDERS=7.5", [](auto& s) { EXPECT_EQ(s.NumRiders, 8); }},
      {"RESERVES=5", [](auto& s) { EXPECT_EQ(s.NumReserves, 0); }},
      {"NUMTEAMS=2\r\nRESERVES=3", [](auto& s) { EXPECT_EQ(s.NumReserves, 0); }},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nRESERVES=2,1",
       [](auto& s) {
         EXPECT_EQ(s.NumReserves, 2);
         // The second value 1 is kept in this team meeting, while the next row shows it turned to
         // 0 in an individual one.
         EXPECT_EQ(s.ResPlacings, 1);
       }},
      {"NUMRIDERS=8\r\nRESERVES=2,1", [](auto& s) { EXPECT_EQ(s.ResPlacings, 0); }},
      {"NUMRIDERS=8\r\nRESERVES=2,2", [](auto& s) { EXPECT_EQ(s.ResPlacings, 2); }},
      {"MAXRIDES=10,9",
       [](auto& s) {
         // The two values are judged separately: 10 is refused and becomes 0, and the 9 beside it
         // is kept.
         EXPECT_EQ(s.MaxRides, 0);
         EXPECT_EQ(s.ResMaxRides, 9);
       }},
      {"MINRIDES=3", [](auto& s) { EXPECT_EQ(s.MinRides, 0); }},
      {"NUMTEAMS=2\r\nMINRIDES=3", [](auto& s) { EXPECT_EQ(s.MinRides, 3); }},
      {"NUMTEAMS=3\r\nRUNOFFS=4",
       [](auto& s) {
         // A run-off of 4 does not fit 3 teams and is reduced to 3, with the check position at 2.
         // With 6 teams, as in the next row, the 4 stands.
         EXPECT_EQ(s.Runoffs, 3);
         EXPECT_EQ(s.RunoffCheckPos, 2);
       }},
      {"NUMTEAMS=6\r\nRUNOFFS=4",
       [](auto& s) {
         EXPECT_EQ(s.Runoffs, 4);
         EXPECT_EQ(s.RunoffCheckPos, 4);
       }},
      {"NUMTEAMS=6\r\nRUNOFFS=5", [](auto& s) { EXPECT_EQ(s.Runoffs, 0); }},
      {"NUMTEAMS=2\r\nRUNOFFS=1", [](auto& s) { EXPECT_EQ(s.Runoffs, 1); }},
      {"NUMRIDERS=4\r\nRUNOFFS=2",
       [](auto& s) {
         // Individual meetings adjust as well: 2 becomes 3 with four riders in one group, whereas
         // two groups switch run-offs off.
         EXPECT_EQ(s.Runoffs, 3);
         EXPECT_EQ(s.RunoffCheckPos, 3);
       }},
      {"NUMGROUPS=2\r\nRUNOFFS=3",
       [](auto& s) {
         EXPECT_EQ(s.Runoffs, 0);
         EXPECT_EQ(s.RunoffCheckPos, 2);
       }},
      {"RESUSE=8", [](auto& s) { EXPECT_EQ(s.ResUse, 0); }},
      {"RESUSE=7", [](auto& s) { EXPECT_EQ(s.ResUse, 7); }},
      {"NUMTEAMS=2\r\nBONUSPTS=2\r\nPROGMARKING=N,I,T,X,R,F,FX,X,0,1,2,3,,,,,B,1",
       [](auto& s) {
         // The 18th marking value is 1, which turns team scoring on, and that cancels the bonus
         // points. BONUSPTS stands before PROGMARKING here, so the values are validated together
         // after reading and not line by line.
         EXPECT_EQ(s.BonusPts, 0);
         EXPECT_EQ(s.TmScoring, 1);
       }},
      {"NUMTEAMS=2\r\nBONUSPTS=2", [](auto& s) { EXPECT_EQ(s.BonusPts, 2); }},
      {"BONUSPTS=2", [](auto& s) { EXPECT_EQ(s.BonusPts, 0); }},
      {"NUMTEAMS=2\r\nTACSUBUSE=2,6",
       [](auto& s) {
         EXPECT_EQ(s.TacSubUse, 2);
         EXPECT_EQ(s.TacSubPts, 6);
       }},
      {"NUMTEAMS=2\r\nTACSUBUSE=3,100",
       [](auto& s) {
         // 3 is no valid use and becomes 0, and 100 is outside 2..99, so the points return to 6.
         EXPECT_EQ(s.TacSubUse, 0);
         EXPECT_EQ(s.TacSubPts, 6);
       }},
      {"NUMTEAMS=2\r\nTACSUBUSE=2,8", [](auto& s) { EXPECT_EQ(s.TacSubPts, 8); }},
      {"NUMTEAMS=4\r\nNUMRIDERS=7\r\nRDRREPUSE=2,1",
       [](auto& s) {
         EXPECT_EQ(s.RdrRepUse, 2);
         EXPECT_EQ(s.RRExtraSlot, 1);
         // The extra slot adds a rider to each team, 7 + 1 = 8, and 8 is allowed with 4 teams.
         EXPECT_EQ(s.NumRiders, 8);
       }},
      {"NUMTEAMS=5\r\nNUMRIDERS=6\r\nRDRREPUSE=2,1",
       [](auto& s) {
         // Here the slot would make 6 + 1 = 7 riders for 5 teams. The slot is given up and the 6
         // riders stay.
         EXPECT_EQ(s.RRExtraSlot, 0);
         EXPECT_EQ(s.NumRiders, 6);
       }},
      {"NUMTEAMS=2\r\nNUMRIDERS=7\r\nRDRREPUSE=7,1",
       [](auto& s) {
         EXPECT_EQ(s.RdrRepUse, 0);
         // Without a valid first value there is no rider replacement, so the extra slot goes as
         // well and the team stays at 7.
         EXPECT_EQ(s.RRExtraSlot, 0);
         EXPECT_EQ(s.NumRiders, 7);
       }},
      {"SPCLRACES=1,Grand Final Heat Winner",
       [](auto& s) {
         EXPECT_EQ(s.SpclRaces, 1);
         // Cut to 18 characters, counting the spaces.
         EXPECT_EQ(s.SpclRaceTitle, "Grand Final Heat W");
       }},
      {"SPCLRACES=3,Final",
       [](auto& s) {
         EXPECT_EQ(s.SpclRaces, 0);
         // The title is stored although the number before it was refused.
         EXPECT_EQ(s.SpclRaceTitle, "Final");
       }},
      {"GROUPTITLE=b,Lions", [](auto& s) { EXPECT_EQ(s.GroupTitle[2], ""); }},
      {"GROUPTITLE=B,Smith, Jones", [](auto& s) { EXPECT_EQ(s.GroupTitle[2], "SMITH"); }},
      {"GROUPTITLE=I,Far away", [](auto& s) { EXPECT_EQ(s.GroupTitle[9], "FAR AWAY"); }},
      {"GROUPTITLE=J,Nowhere", [](auto& s) { EXPECT_EQ(s.GroupTitle, MeetingState().GroupTitle); }},
      {"GROUPTITLE=A,abcdefghijklmnopqrstuvwxyz0123456789",
       [](auto& s) { EXPECT_EQ(s.GroupTitle[1], "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"); }},
      {"GROUPTITLE=A,First\r\nGROUPTITLE=A,Second",
       [](auto& s) { EXPECT_EQ(s.GroupTitle[1], "SECOND"); }},
      {"MAXAVERAGE=0", [](auto& s) { EXPECT_EQ(s.MaxAverage, 12); }},
      {"MAXAVERAGE=99", [](auto& s) { EXPECT_EQ(s.MaxAverage, 99); }},
      {"MAXAVERAGE=100", [](auto& s) { EXPECT_EQ(s.MaxAverage, 12); }},
      {"TEAMRECTYPE=-7", [](auto& s) { EXPECT_EQ(s.TeamRecType, -7); }},
      {"PROGMARKING=N,I,T,X,R,F,FX,EXC,0,1,2,3",
       [](auto& s) {
         EXPECT_EQ(s.ProgMarking[1], "N");
         // Values are stored from index 1 and cut to 2 characters, so the eighth, EXC, becomes EX.
         // Values the line does not give end up empty.
         EXPECT_EQ(s.ProgMarking[8], "EX");
         EXPECT_EQ(s.ProgMarking[12], "3");
         EXPECT_EQ(s.ProgMarking[13], "");
         EXPECT_EQ(s.TmScoring, 0);
       }},
      {"PROGMARKING=,,,,,,,,,,,,,,,,,0.5", [](auto& s) { EXPECT_EQ(s.TmScoring, 0); }},
      {"numteams = 2 , 2",
       [](auto& s) {
         EXPECT_EQ(s.NumTeams, 2);
         EXPECT_EQ(s.ProgGroups, 2);
       }},
      {"NUMTEAMS=3\r\nNUMTEAMS=2", [](auto& s) { EXPECT_EQ(s.NumTeams, 2); }},
      {"NUMTEAMS=3=2", [](auto& s) { EXPECT_EQ(s.NumTeams, 3); }},
      {"NUMTEAMS=2\r\nRUNOFFS", [](auto& s) { EXPECT_EQ(s.Runoffs, 0); }},
      {"SOMETHING=5\r\nNUMTEAMS=x", [](auto& s) { EXPECT_EQ(s.NumTeams, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const auto l = LoadText(c.script);
    // A value out of range is corrected and does not fail the load.
    ASSERT_TRUE(l.result.ok);
    c.expect(l.state);
  }
}

TEST(LoadCompetition, TmScoringIsTakenOnlyFromAnEighteenthValueOfExactlyZeroOrOne) {
  MeetingState s = ResetMeeting();
  // Starts from 1, so that a value that is kept can be told from one that is cleared. The same
  // state goes through all three loads, and each WriteScript overwrites t.cfg.
  s.TmScoring = 1;
  ASSERT_TRUE(LoadCompetition(s, WriteScript("t.cfg", "PROGMARKING=,,,,,,,,,,,,,,,,,2")).ok);
  // 2 is neither 0 nor 1, so the earlier setting stays.
  EXPECT_EQ(s.TmScoring, 1);
  ASSERT_TRUE(LoadCompetition(s, WriteScript("t.cfg", "PROGMARKING=,,,,,,,,,,,,,,,,,1.0")).ok);
  EXPECT_EQ(s.TmScoring, 1);
  ASSERT_TRUE(LoadCompetition(s, WriteScript("t.cfg", "PROGMARKING=N")).ok);
  // A line with no 18th value clears the setting, unlike one with an unusable value.
  EXPECT_EQ(s.TmScoring, 0);
}

// Group A holds riders 1 to 6 and group B riders 7 to 12, so B4 is 6 + 4 = 10. C1, AN1, AR2 and 13
// name no fixed rider of this meeting and add nothing. Neither do A0.4 and B6.2: the latter would
// round to 6, yet rider 12 stays at 0. The Semi-Final line is not counted, and neither is Heat 9,
// which follows SUPPORT.
TEST(LoadCompetition, ProgrammedRidesAreCountedOverTheMainProgramme) {
  const auto l = LoadText(
      "NUMGROUPS=2\r\n"
      "NUMRIDERS=6\r\n"
      "Heat 3: A1,b2,C1\r\n"
      "Heat 4: A1, A1.5, A0.4, B6.2, AN1, AR2, 13\r\n"
      "Heat 5: A1,A2,A3,A4,A5,A6,B1,B2,B3\r\n"
      "Semi-Final: A6, B6\r\n"
      "GROUPTITLE=A,Colon: B4\r\n"
      "SUPPORT-2\r\n"
      "Heat 9: A1, B1\r\n");
  ASSERT_TRUE(l.result.ok);
  RiderList16 expected{};
  expected[1] = 3;  // heats 3, 4 (A1) and 5
  expected[2] = 2;  // A1.5 rounds to 2, and heat 5
  // One ride each, from heat 5. Rider 6 would have 2 if the Semi-Final counted.
  expected[3] = expected[4] = expected[5] = expected[6] = 1;
  expected[7] = expected[8] = 1;  // heat 5: B1, B2; the ninth entry B3 is not counted
  expected[8] += 1;               // b2 of heat 3
  expected[10] = 1;               // B4 of the group-title line with a colon
  // The whole list is compared, so a ride credited to the wrong rider fails too.
  EXPECT_EQ(l.state.RiderProgRides, expected);
}

TEST(LoadCompetition, AFailedLoadChangesNothingButEmptiesTheScript) {
  struct Case {
    const char* what;
    // The files are written while the table is being built, before the first load. The last three
    // start with a valid NUMTEAMS=2, so the load fails only after it has read something usable.
    std::string path;
  } cases[] = {
      {"missing file", "/nonexistent/folder/none.cfg"},
      {"a folder", std::string(TARVOLO_TEST_DATA)},
      {"length zero", WriteScript("empty.cfg", "")},
      {"GROUPTITLE without letter", WriteScript("g.cfg", "NUMTEAMS=2\r\nGROUPTITLE=,Lions\r\n")},
      {"number beyond 16 bits", WriteScript("o.cfg", "NUMTEAMS=2\r\nMAXRIDES=7,40000\r\n")},
      {"negative beyond 16 bits", WriteScript("n.cfg", "NUMTEAMS=2\r\nRUNOFFS=-1e9\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MeetingState s = ResetMeeting();
    // Stands for an earlier competition, to show that its lines do not outlive a failed load.
    s.Script = {"", "a line of the previous competition"};
    MeetingState before = s;
    const LoadResult r = LoadCompetition(s, c.path);
    EXPECT_FALSE(r.ok);
    // The same message for every cause, even when the file was found and one of its values ended
    // the load.
    EXPECT_EQ(r.message, "Configuration file not found");
    EXPECT_EQ(s.Script, std::vector<std::string>{""});
    before.Script = s.Script;
    // The file may have said NUMTEAMS=2 before the bad line. None of it may reach the meeting, so
    // a load is applied completely or not at all.
    EXPECT_EQ(s.NumTeams, before.NumTeams);
    EXPECT_EQ(s.NumRiders, before.NumRiders);
    EXPECT_EQ(s.MaxRides, before.MaxRides);
    EXPECT_EQ(s.GroupTitle, before.GroupTitle);
    EXPECT_EQ(s.RiderProgRides, before.RiderProgRides);
  }
}

// The second script is shorter than the first, so lines left over from the earlier load would
// show.
TEST(LoadCompetition, ALaterLoadReplacesTheEarlierScript) {
  MeetingState s = ResetMeeting();
  ASSERT_TRUE(LoadCompetition(s, WriteScript("a.cfg", "one\r\ntwo\r\nthree")).ok);
  ASSERT_TRUE(LoadCompetition(s, WriteScript("b.cfg", "four")).ok);
  EXPECT_EQ(s.Script, (std::vector<std::string>{"", "four"}));
}

TEST(LoadCompetition, CharacterSetAndLengthsInCharacters) {
  // Windows-1252 bytes: the title is read as UTF-8 text, cut by characters and upper-cased.
  const auto cp = LoadText(
      "GROUPTITLE=A,M\xFCller "
      "\xE9quipe\r\nSPCLRACES=1,"
      "\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9");
  ASSERT_TRUE(cp.result.ok);
  // The bytes FC and E9 become two-byte UTF-8 characters, and upper-casing works on the accented
  // letters as well.
  EXPECT_EQ(cp.state.GroupTitle[1], "M\xC3\x9CLLER \xC3\x89QUIPE");
  std::string eighteen;
  // The script gives 20 accented letters and 18 are kept. In UTF-8 that is 36 bytes; a cut after
  // 18 bytes would leave only 9 letters.
  for (int i = 0; i < 18; ++i) eighteen += "\xC3\x89";
  EXPECT_EQ(cp.state.SpclRaceTitle, eighteen);
  // The same text as UTF-8 reads the same.
  const auto utf = LoadText("GROUPTITLE=A,M\xC3\xBCller \xC3\xA9quipe");
  EXPECT_EQ(utf.state.GroupTitle[1], cp.state.GroupTitle[1]);
}

// The name is the text after the first tilde, up to the next one or the end of the line, without
// outer spaces. Comment lines do not count, and a line with nothing after its tilde, such as ~~,
// is passed over. Long names are cut at 40 characters.
TEST(LoadCompetition, DisplayNameFromTheFirstLineWithTextAfterATilde) {
  struct Case {
    const char* script;
    const char* name;
  } cases[] = {
      {"' ~Not this: a comment\r\n~ League Match ~ extra\r\n~Second", "League Match"},
      {"~~\r\nNUMTEAMS=2\r\nName ~Premier League", "Premier League"},
      {"NUMTEAMS=2", ""},
      {"~A name of more than forty characters, which is cut",
       "A name of more than forty characters, wh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string path = WriteScript("name.cfg", c.script);
    // The name is read in two ways, from the file alone and through a full load, and both must
    // agree. A readable file without a name gives an empty string; nullopt is kept for a file that
    // cannot be read.
    EXPECT_EQ(ScriptDisplayName(path), std::optional<std::string>(c.name));
    MeetingState s = ResetMeeting();
    ASSERT_TRUE(LoadCompetition(s, path).ok);
    EXPECT_EQ(s.CompName, c.name);
  }
  EXPECT_EQ(ScriptDisplayName("/nonexistent/x.cfg"), std::nullopt);
}

TEST(LoadCompetition, FixtureFilesWithOtherLineEnds) {
  MeetingState s = ResetMeeting();
  ASSERT_TRUE(LoadCompetition(s, Data("cr_line_ends.cfg")).ok);
  EXPECT_EQ(s.Script, (std::vector<std::string>{"", "~Old Mac Script", "NUMTEAMS=2", "NUMRIDERS=4",
                                                "1: A1, B1, A2, B2"}));
  EXPECT_EQ(s.NumRiders, 4);
  // With 4 riders in each team, rider 5 is B1, who rides once in the only heat.
  EXPECT_EQ(s.RiderProgRides[5], 1);
}

// A meeting reaches 32767 script lines; the author is told where the rest begins (comments and
// blank lines are not script lines and do not count).
TEST(LoadCompetition, LinesBeyondTheReachOfAMeetingAreNamed) {
  std::string text = "NUMTEAMS=2\r\nNUMRIDERS=7\r\n' a comment\r\n\r\n";
  // The two header lines plus 32765 directives make exactly 32767 script lines, the last number
  // that still raises no warning. The directive is a valid one without an argument, so it adds no
  // warnings of its own.
  for (int i = 3; i <= 32767; ++i) text += "RANKRIDERSCORES\r\n";
  const test::Loaded reachable = LoadText(text);
  ASSERT_TRUE(reachable.result.ok);
  for (const ScriptWarning& w : reachable.result.warnings)
    ADD_FAILURE() << w.line << " " << w.message;

  // The 32768th script line, one more than a meeting can reach. The load still succeeds and only
  // warns.
  text += "Heat 1: A1, B1\r\n";
  const test::Loaded beyond = LoadText(text);
  ASSERT_TRUE(beyond.result.ok);
  ASSERT_EQ(beyond.result.warnings.size(), 1u);
  EXPECT_EQ(beyond.result.warnings[0].line, 32770);  // two lines of no script line before it
  EXPECT_EQ(beyond.result.warnings[0].message,
            "the script has 32768 lines and a meeting reaches only the first 32767: this line and "
            "the ones after it never run");
}

}  // namespace
}  // namespace tarvolo
