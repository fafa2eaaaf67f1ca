// SPDX-License-Identifier: GPL-3.0-or-later
#include "teams/programme_file_host.h"

#include <utility>

#include "forms/programme_editor.h"

namespace tarvolo {

bool ProgrammeFileHost::ShowProgrammeEditor(MeetingState& state, bool supportMode) {
  if (!supportMode) return HeadlessHost::ShowProgrammeEditor(state, supportMode);
  ProgrammeEditor editor(state);
  state.Players.fill(0);
  ProgrammeFileOutcome outcome = EnterProgrammeFile(programme_, editor, today_);
  supportErrors_ = std::move(outcome.errors);
  return outcome.started && supportErrors_.empty();
}

}  // namespace tarvolo
