// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's programme file: the programme editor's entries as plain text, one
// key=value a line, blank lines and comment lines ("'" or "#" first) skipped:
//
//   date=12/10/1998        venue=Town Park        title=Challenge Match
//   team.A=ALPHA           points.A=2             pick.B=SOUTH TEAM   (from the team list)
//   rider.A1=Ann Able,9.50 rider.A3=Cid Cole,7.50* (average in the competition's scale; * = R/R)
//   rider.17=Tom Track,6.00 (by rider slot)       support.1=Sam Spare,5.00
//   homeadv=1              startgrid=3
//
// Every entry is typed into the editor's boxes as the user would type it, so the file follows
// the editor's rules exactly: the characters each box takes, capitals, lengths, averages,
// rider-replacement marks, the dates the calendar holds, except that an average always has a
// decimal point, whatever the locale. The support riders are entered when
// the editor shows for the support competition; the other entries when it shows for the meeting.

#include <string>
#include <string_view>
#include <vector>

#include "forms/programme_editor.h"

namespace tarvolo {

struct ProgrammeFileError {
  int line = 0;
  std::string message;
};

struct ProgrammeFileOutcome {
  std::vector<ProgrammeFileError> errors;
  bool started = false;  // Start Racing was chosen: MtgState = -1
};

// Enters the file's entries for the editor's showing, then chooses Start Racing when every entry
// was taken. An editor for a team meeting needs its team list set first for "pick." entries.
ProgrammeFileOutcome EnterProgrammeFile(std::string_view text, ProgrammeEditor& editor,
                                        const CalendarDate& today);

}  // namespace tarvolo
