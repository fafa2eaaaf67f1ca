// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/report.h"

namespace tarvolo {

MeetingMenu UpdateMeetingMenu(const MeetingState& s) {
  MeetingMenu menu;
  menu.SepVisible = true;
  // A player's meeting that is still running goes on by Continue; otherwise a scratch race may
  // be run.
  const bool continues = s.Players[0] > kComputerManages && s.MtgState <= kPausedAtHeat;
  menu.ScratchVisible = !continues;
  menu.ContinueVisible = continues;
  menu.SupportVisible = s.SupportFlag == 1 && s.MtgState == kProgrammeOver && s.RunoffsPending == 0;
  // A meeting holds at most 40 heats.
  const bool roomForHeats = s.HeatNo < kMaxHeats;
  menu.SuspendEnabled = roomForHeats;
  menu.ScratchEnabled = roomForHeats;
  menu.SupportEnabled = roomForHeats;
  menu.ContinueEnabled = roomForHeats;
  return menu;
}

}  // namespace tarvolo
