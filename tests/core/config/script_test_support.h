// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing small scripts to a temporary folder and loading them into a reset meeting.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "engine/meeting_state.h"

namespace tarvolo::test {

inline std::string WriteScript(const std::string& name, const std::string& bytes) {
  // One folder per test process: the tests run in parallel.
  const auto dir =
      std::filesystem::temp_directory_path() / ("tarvolo_script_tests_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// A freshly reset meeting with the built-in defaults.
inline MeetingState ResetMeeting() {
  MeetingState s;
  ResetForNewMeeting(s);
  return s;
}

struct Loaded {
  MeetingState state;
  LoadResult result;
};

// Lines joined with CR LF, as the program's own scripts are written.
inline Loaded LoadText(const std::string& text, const std::string& name = "t.cfg") {
  Loaded l{ResetMeeting(), {}};
  l.result = LoadCompetition(l.state, WriteScript(name, text));
  return l;
}

}  // namespace tarvolo::test
