// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Main: the desktop program's start-up, from the command line to the main window.

namespace tarvolo::ui {

int RunDesktopProgram(int argc, char** argv);

}  // namespace tarvolo::ui
