// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LoadCompetition: reads a configuration script into Script, sets the competition rules from its
// header keywords, validates them and counts each rider slot's programmed rides. A load either
// succeeds whole or changes nothing but Script, which a failed load leaves empty: the header is
// read into a copy of the state and committed only when the whole script has been read.

#include <string>
#include <string_view>
#include <vector>

#include "config/script_files.h"
#include "engine/meeting_state.h"

namespace tarvolo {

// The script lines (comments and blank lines left out) a meeting can reach: its position in
// the script is a 16-bit number.
inline constexpr size_t kReachableScriptLines = 32767;

// The one message of a failed load.
inline constexpr char kConfigurationFileNotFound[] = "Configuration file not found";

// Something the loader ignored or corrected in the script, for the script's author. line is the
// line in the file (1 = first), 0 where no single line is to blame.
struct ScriptWarning {
  int line = 0;
  std::string message;
  bool operator==(const ScriptWarning&) const = default;
};

struct LoadResult {
  bool ok = false;
  std::string message;  // kConfigurationFileNotFound when !ok
  std::vector<ScriptWarning> warnings;
};

// Expects the state reset for a new meeting (ResetForNewMeeting). On success CompName is the
// script's display name (the caller may replace it by the menu caption).
LoadResult LoadCompetition(MeetingState& s, const std::string& path);

// The same for a script's bytes already read from its file (length zero fails as an empty file).
LoadResult LoadCompetitionText(MeetingState& s, std::string_view fileBytes);

}  // namespace tarvolo
