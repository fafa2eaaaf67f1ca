// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program folder: where Scripts/, Teams/, default.reg and help/ are found.

#include <QString>

namespace tarvolo::platform {

// TARVOLO_HOME when set; otherwise the executable's folder, or the installed data folder
// (../share/tarvolo next to bin/) when the executable's folder has no Scripts folder.
QString ProgramFolder();

}  // namespace tarvolo::platform
