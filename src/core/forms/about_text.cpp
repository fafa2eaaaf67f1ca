// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/about_text.h"

#include "text/number_mask.h"

namespace tarvolo {

// Builds the version line, for the program from the three build macros: 2, 1, 0 gives "Version
// 2.1" and 2, 1, 3 gives "Version 2.1.3".
std::string VersionText(int major, int minor, int revision) {
  std::string text = "Version ";
  text += IntText(major);
  text += '.';
  text += IntText(minor);
  if (revision != 0) {
    text += '.';
    text += IntText(revision);
  }
  return text;
}

std::string ProgramVersionText() {
  return VersionText(TARVOLO_VERSION_MAJOR, TARVOLO_VERSION_MINOR, TARVOLO_VERSION_PATCH);
}

}  // namespace tarvolo
