// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/new_meeting.h"

#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "config/start_racing.h"
#include "engine/rider_groups.h"

namespace tarvolo {

MeetingMenu NewMeetingMenu() {
  MeetingMenu menu;  // everything hidden and Suspend disabled
  menu.ScratchEnabled = menu.SupportEnabled = menu.ContinueEnabled = true;
  return menu;
}

NewMeetingOutcome NewMeeting(Engine& engine, int index, const std::string& scriptPath,
                             const std::string& caption) {
  MeetingState& s = engine.State();
  NewMeetingOutcome outcome;
  ResetForNewMeeting(s);
  engine.Host().MenuChanged(NewMeetingMenu());
  if (index >= 1) {
    const LoadResult load = LoadCompetition(s, scriptPath);
    s.CompName = caption;
    // A meeting never runs on a script that did not load: the user is told and the programme
    // editor is not shown.
    if (!load.ok) {
      outcome.Loaded = false;
      outcome.Message = load.message;
      return outcome;
    }
  } else {
    s.Players[0] = kScratchRacing;
    s.CompName = "Scratch Racing";
  }
  if (!engine.Host().ShowProgrammeEditor(s, false) || s.MtgState != kStartRacing) return outcome;
  outcome.Started = true;
  StartRacing(engine);
  return outcome;
}

}  // namespace tarvolo
