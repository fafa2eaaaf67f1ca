// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the results report as text: Save appends the report to the remembered file, Save As
// replaces it. Either way the report is followed by a line end and one empty line, and the file
// is written whole through a temporary file, so a failed save never damages what was there.

#include <string>

namespace tarvolo {

// report has CR LF line ends. On failure returns false with the reason in error.
bool SaveResultsFile(const std::string& path, const std::string& report, bool append,
                     std::string& error);

}  // namespace tarvolo
