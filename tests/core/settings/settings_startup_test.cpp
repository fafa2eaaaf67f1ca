// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_startup.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

TEST(ReadStartupCommand, TheFileExtensionChoosesTheAction) {
  struct Case {
    std::vector<std::string> arguments;
    const char* file;
    int16_t action;
  } cases[] = {
      {{"c:\\meet\\final.mtg"}, "c:\\meet\\final.mtg", kStartupResumeMeeting},
      {{"C:\\Teams\\League.TDB"}, "C:\\Teams\\League.TDB", kStartupOpenTeamFile},
      {{"/home/me/My Meetings/cup final.Mtg"},
       "/home/me/My Meetings/cup final.Mtg",
       kStartupResumeMeeting},
      {{"  spaced.tdb  "}, "spaced.tdb", kStartupOpenTeamFile},
      {{"/home/me/Seasons/Spring League.TSN"},
       "/home/me/Seasons/Spring League.TSN",
       kStartupOpenSeason},
      {{"report.txt"}, "report.txt", kStartupNothing},
      {{"final.mtg.bak"}, "final.mtg.bak", kStartupNothing},
      {{"mtg"}, "mtg", kStartupNothing},
      {{".mtg", "second.tdb"}, ".mtg", kStartupResumeMeeting},
      {{}, "", kStartupNothing},
  };
  for (const Case& c : cases) {
    MeetingState s;
    ReadStartupCommand(s, c.arguments);
    EXPECT_EQ(s.StartupFile, c.file);
    EXPECT_EQ(s.StartupAction, c.action) << c.file;
  }
}

}  // namespace
}  // namespace tarvolo
