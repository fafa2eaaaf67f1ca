// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/desktop_program.h"

// Hands the arguments straight to the desktop program, whose result becomes the exit status.
int main(int argc, char** argv) { return tarvolo::ui::RunDesktopProgram(argc, argv); }
