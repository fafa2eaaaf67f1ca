// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shipped competition with a programme typed in from a programme file, as Start Racing finds
// it: the starting point of a prediction.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "settings/settings.h"
#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "engine/rider_groups.h"
#include "teams/programme_entry_file.h"

namespace tarvolo::test {

inline std::string ReadProgrammeFile(const std::string& name) {
  std::ifstream in(std::string(TARVOLO_TEST_DATA) + "/programmes/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline MeetingState EnteredProgramme(const std::string& script, const std::string& programme) {
  MeetingState s;
  s.DefProgMarking = BuiltInProgMarking();
  ResetForNewMeeting(s);
  const LoadResult loaded =
      LoadCompetition(s, std::string(TARVOLO_SOURCE_DIR) + "/data/Scripts/" + script);
  EXPECT_TRUE(loaded.ok) << loaded.message;
  BuildRiderGroups(s);
  ProgrammeEditor editor(s);
  if (editor.NeedsTeamList()) editor.SetTeamList({});
  const ProgrammeFileOutcome outcome = EnterProgrammeFile(programme, editor, {2026, 12, 21});
  EXPECT_TRUE(outcome.errors.empty()) << outcome.errors.front().message;
  EXPECT_TRUE(outcome.started);
  return s;
}

}  // namespace tarvolo::test
