// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// NewMeeting: the user picked a competition (or Scratch Racing) from File > New Meeting. The
// meeting in progress is discarded without asking, the state is reset, the competition's script
// is loaded, the programme editor is shown and, when the user chooses Start Racing, the engine
// takes over.

#include <string>

#include "engine/engine.h"
#include "engine/meeting_host.h"

namespace tarvolo {

struct NewMeetingOutcome {
  bool Loaded = true;    // false: the script could not be loaded (Message says so)
  bool Started = false;  // the programme editor was closed with Start Racing
  std::string Message;
};

// The Meeting menu while a new meeting is being entered: Suspend disabled, the racing items
// hidden.
MeetingMenu NewMeetingMenu();

// index 1..NumCompetitions with that competition's script path and menu caption; index 0 is
// Scratch Racing (no script). A script that fails to load stops the new meeting before the
// programme editor: the caller shows Message.
NewMeetingOutcome NewMeeting(Engine& engine, int index, const std::string& scriptPath,
                             const std::string& caption);

}  // namespace tarvolo
