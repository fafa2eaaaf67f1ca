// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a running meeting needs from the outside world. The desktop program, the command
// line and the tests each implement it; the engine never touches a window.

#include <string>

#include "engine/meeting_state.h"

namespace tarvolo {

// Visible and enabled flags of the main window's Meeting menu, as the report leaves them.
struct MeetingMenu {
  bool SepVisible = false;       // mnuMSep
  bool ScratchVisible = false;   // mnuMScratch
  bool ContinueVisible = false;  // mnuMContinue
  bool SupportVisible = false;   // mnuMSupport
  bool SuspendEnabled = false;   // mnuMSuspend
  bool ScratchEnabled = false;
  bool SupportEnabled = false;
  bool ContinueEnabled = false;
  bool operator==(const MeetingMenu&) const = default;
};

struct MeetingHost {
  virtual ~MeetingHost() = default;
  // Modal heat manager: before a heat (CurSlot = 0) or for one slot of the pre-race pass.
  virtual void ShowHeatManager(MeetingState& state) = 0;
  // Modal programme editor; true when the user chose Start Racing (MtgState = -1).
  virtual bool ShowProgrammeEditor(MeetingState& state, bool supportMode) = 0;
  // The results report was rebuilt (CR LF line ends) and the Meeting menu set.
  virtual void ReportChanged(const std::string& report, const MeetingMenu& menu) = 0;
  // The Meeting menu alone changed (the support competition starts).
  virtual void MenuChanged(const MeetingMenu& menu) { (void)menu; }
  // One heat's result for the status bar: "Heat 7:  Brown, Green, Black (R), White (Fx)".
  virtual void HeatStatus(const std::string& line) = 0;
  // False when HeatStatus would throw the line away: the engine then does not write it.
  virtual bool WantsHeatStatus() const { return true; }
};

}  // namespace tarvolo
