// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli check SCRIPT.cfg [--format text|json] [--strict]: loads a competition script into
// a new meeting and shows the rules it sets and every warning for its author; with --strict a
// script with warnings fails.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_args.h"
#include "config/script_loader.h"
#include "engine/meeting_state.h"
#include "files/json_writer.h"

namespace tarvolo::cli {

// The user's defaults a new meeting starts from; the built-in ones until settings are read.
struct NewMeetingDefaults {
  int16_t DefMaxAvge = 12;
  int16_t DefTmScoring = 0;
  int16_t DefStartGrid = 0;
  int16_t DefHomeAdv = 0;
};

const CommandDescription& CheckCommandDescription();
int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const NewMeetingDefaults& defaults = {});

// The competition's rules and script under the state's own names, as members of the object
// being written (CompName, NumTeams, ..., RiderProgRides, Script).
void WriteCompetitionJson(JsonWriter& json, const MeetingState& s);

// The warnings as a list of {line, message}.
void WriteWarningsJson(JsonWriter& json, const std::vector<ScriptWarning>& warnings);

}  // namespace tarvolo::cli
