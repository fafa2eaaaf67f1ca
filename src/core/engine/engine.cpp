// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include "results/report.h"

namespace tarvolo {

void Engine::ShowResults() {
  if (!reportEnabled_) return;
  host_.ReportChanged(BuildReport(s_), tarvolo::UpdateMeetingMenu(s_));
}

void Engine::UpdateMeetingMenu() { host_.MenuChanged(tarvolo::UpdateMeetingMenu(s_)); }

}  // namespace tarvolo
