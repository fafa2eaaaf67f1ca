// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results report on paper: every line on one printed line, never wrapped. The report is set
// in a fixed-pitch font at 10 pt; a report wider than the page is set smaller, down to 7 pt, and
// then on a landscape page; pages carry a heading with the meeting's title and date and
// "Page n of m".

#include <string>

namespace tarvolo {

inline constexpr double kPrintPoints = 10;
inline constexpr double kSmallestPrintPoints = 7;

struct PrintFit {
  double points = kPrintPoints;
  bool landscape = false;
};

// The largest size, in half points from 10 down to 7, at which `columns` characters, each
// `advancePerPoint` wide for every point of size, fit `portraitWidth`; else the same on the
// landscape width; else the smallest size in landscape (the widest lines are then cut by the
// page). Widths and advances in one unit.
PrintFit FitPrintedLines(int columns, double advancePerPoint, double portraitWidth,
                         double landscapeWidth);

// Pages of a report of `lines` lines at `linesPerPage` a page (at least one page).
int PrintedPages(int lines, int linesPerPage);

// The heading's left part: the title, and the date after it when there is one.
std::string PrintHeadingText(const std::string& title, const std::string& date);
// Its right part: "Page n of m".
std::string PageNumberText(int page, int pages);

}  // namespace tarvolo
