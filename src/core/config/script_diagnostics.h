// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a script's programme for its author: which heat-line entries fit no entry form or
// are out of range (and are therefore left out of the heat), which lines do nothing, which
// directive arguments are ignored. The meeting itself never reports these; it ignores them
// silently, exactly as described by the warnings.

#include <string>
#include <string_view>
#include <vector>

#include "config/script_files.h"
#include "config/script_loader.h"
#include "engine/meeting_state.h"
#include "text/control_characters.h"

namespace tarvolo {

// Group number of a group letter of the meeting (either case): 1 for A up to NumGroups; 0 for
// any other character.
int GroupOfLetter(char c, int numGroups);

// Rider slot named by an entry of the form L n (B3: member 3 of group B) when n is in range;
// 0 for any other entry. The loader counts programmed rides by it.
int MemberSlotOfEntry(std::string_view entry, const MeetingState& s);

// The entry forms of a heat line.
enum class HeatEntryForm {
  Member,              // L n
  NominatedInGroup,    // L N n
  ByAverageInGroup,    // L R n
  RankedInGroup,       // L S n
  ChainInGroup,        // L T n
  MemberOfPlacedTeam,  // S L n
  NominatedInPlacedTeam,
  ByAverageInPlacedTeam,
  RankedInPlacedTeam,
  ChainInPlacedTeam,
  MeetingPlace,    // S p
  HeatPlace,       // S p.h
  ChainPlace,      // T p
  ChainHeatPlace,  // T p.h
  ByAverage,       // R n
  RiderNumber,     // a plain rider number, or any other entry
};

struct HeatEntryCheck {
  HeatEntryForm form = HeatEntryForm::RiderNumber;
  bool accepted = false;
  std::string problem;  // why the entry takes no slot; empty when accepted
};

// Which form an entry has and whether the meeting accepts it. heatsBefore is the most
// programme heats that can have been run when the line is reached (the heat lines before it);
// entries naming a later programme heat are out of range.
HeatEntryCheck CheckHeatEntry(std::string_view entry, const MeetingState& s, int heatsBefore);

// Name in names closest to word (a letter or two changed, missing or added), or "" when none is.
std::string ClosestName(std::string_view word, const std::vector<std::string_view>& names);

// The directive names of the programme.
const std::vector<std::string_view>& DirectiveNames();

// Warnings for the programme lines of a loaded script, in line order. s holds the validated
// rules; nameLineIndex is the index in lines of the display-name line (-1 when none).
void DiagnoseProgramme(const MeetingState& s, const std::vector<ScriptLine>& lines,
                       int nameLineIndex, std::vector<ScriptWarning>& warnings);

}  // namespace tarvolo
