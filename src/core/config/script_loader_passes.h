// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loader's passes over the stored lines: the header keywords, the validation of the rules
// they set, and the count of programmed rides. Each pass notes for the script's author what it
// ignores or corrects.

#include <map>
#include <string>
#include <vector>

#include "config/script_files.h"
#include "config/script_loader.h"
#include "engine/meeting_state.h"

namespace tarvolo {

// A load ends at once: a GROUPTITLE line without a letter, or a number beyond 16 bits.
struct ScriptLoadFailure {
  int line = 0;
  std::string reason;
};

// The file line on which each rule was last given a value, by the rule's state name
// ("NumTeams", "ProgGroups" ...); rules the script leaves alone are absent.
using HeaderSources = std::map<std::string, int>;

// Header pass. Throws ScriptLoadFailure.
void ReadHeaderKeywords(MeetingState& s, const std::vector<ScriptLine>& lines, int nameLine,
                        HeaderSources& sources, std::vector<ScriptWarning>& warnings);

// The header keyword of a line (upper case), when the line is a header line of a known keyword.
bool IsHeaderKeywordLine(const std::string& line);

// Validation of the rules, in their fixed order; a value the script gave and the validation
// replaces is reported with the line that gave it.
void ValidateCompetitionRules(MeetingState& s, const HeaderSources& sources,
                              std::vector<ScriptWarning>& warnings);

// Programmed rides of every rider slot over the heat lines of the main programme.
void CountProgrammedRides(MeetingState& s);

}  // namespace tarvolo
