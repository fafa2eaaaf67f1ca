// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/state_json.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolo {
namespace {

TEST(StateJson, EveryListKeepsElementZeroAndNestsByItsFirstIndex) {
  MeetingState s;
  s.RiderName[0] = "";
  s.RiderName[1] = "Ann \"Ace\" Able";
  s.RiderAvge[1] = 0.75f;
  s.TeamRR[2][1] = 10;
  s.HeatResult[1][2][1] = 7;
  s.RideCode.Create(3);
  s.RideCode(1, 1) = 12;
  s.RideCode(40, 2) = 5;
  s.Script = {"", "1: A1, B1"};
  const std::string json = MeetingStateToJson(s);

  EXPECT_EQ(json.rfind("{\"format\":\"tarvolo-meeting\",\"version\":1,", 0), 0u) << json;
  EXPECT_EQ(json.back(), '}');
  EXPECT_NE(json.find("\"RiderName\":[\"\",\"Ann \\\"Ace\\\" Able\",\"\","), std::string::npos);
  EXPECT_NE(json.find("\"RiderAvge\":[0,0.75,0,"), std::string::npos);
  EXPECT_NE(json.find("\"TeamRR\":[[0,0,0],[0,0,0],[0,10,0],[0,0,0],"), std::string::npos);
  EXPECT_NE(json.find("\"HeatResult\":[[[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],"
                      "[0,0,0],[0,0,0]],[[0,0,0],[0,0,0],[0,7,0],"),
            std::string::npos);
  // Ride records: 41 riders, each with his columns 0..MaxRides + 1.
  EXPECT_NE(json.find("\"RideCode\":[[0,0,0],[0,12,0],[0,0,0],"), std::string::npos);
  EXPECT_NE(json.find("[0,0,5]],\"RideBonus\":[[]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Script\":[\"\",\"1: A1, B1\"]"), std::string::npos);

  // Each name once, as the state spells it.
  for (const char* name : {"\"NumTeams\":", "\"MtgState\":", "\"Players\":", "\"RiderCountback\":",
                           "\"NameWidth\":", "\"HeatLineup\":"}) {
    const size_t at = json.find(name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_EQ(json.find(name, at + 1), std::string::npos) << name;
  }
}

// The meeting without the machine it was raced on: the user's defaults, window and start-up
// file stay out, whatever they hold.
TEST(StateJson, TheUsersSettingsAreNoPartOfTheMeeting) {
  MeetingState s;
  s.TeamFile = "Private.tdb";
  s.StartupFile = "/home/someone/last.mtg";
  s.WinLeft = 1234;
  s.DefProgMarking[1] = "Zz";
  const std::string json = MeetingStateToJson(s);
  for (const char* name :
       {"NumCompetitions", "TeamFile", "DefMaxAvge", "DefTmScoring", "DefStartGrid", "DefHomeAdv",
        "DefPlayers", "DefProgMarking", "DecimalSep", "StartupAction", "StartupFile", "WinLeft",
        "WinTop", "WinHeight", "WinWidth", "Private.tdb", "last.mtg", "1234", "Zz"}) {
    EXPECT_EQ(json.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tarvolo
