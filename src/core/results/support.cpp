// Meeting > Support Competition.

#include "engine/engine.h"

namespace tarvolo {

void Engine::StartSupport() {
  // Only offered once the main programme is over and its runoffs are decided.
  if (s_.SupportFlag != 1 || s_.MtgState != 3 || s_.RunoffsPending != 0) return;
  if (s_.SupportRiders > 0) {
    if (!host_.ShowProgrammeEditor(s_, true)) {
      // The editor marks the meeting as being edited; closed without starting, the main
      // programme is still over and the support competition still waits.
      s_.MtgState = 3;
      return;
    }
    s_.MtgState = -1;  // Start Racing: the support programme runs like the main one
  }
  s_.Scoring = 0;
  s_.CurTacSubs = 0;
  s_.CurRdrRep = 0;
  UpdateMeetingMenu();
  // With no support riders the editor is not shown and MtgState is still 3: the interpreter
  // then runs one script line per call.
  RunScript();
}

}  // namespace tarvolo
