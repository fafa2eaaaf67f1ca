// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/meeting_runner.h"

#include "config/start_racing.h"
#include "results/report.h"

namespace tarvolo {

void RaceMeeting(Engine& engine) {
  MeetingState& s = engine.State();
  StartRacing(engine);
  for (;;) {
    const MeetingMenu menu = UpdateMeetingMenu(s);
    if (!menu.SupportVisible || !menu.SupportEnabled) return;
    const int16_t pos = s.ScriptPos, heat = s.HeatNo;
    engine.StartSupport();
    // The support riders were not entered: the competition still waits, as it would for a user
    // who closed the editor.
    if (s.ScriptPos == pos && s.HeatNo == heat && s.SupportFlag == 1) return;
  }
}

}  // namespace tarvolo
