// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/print_layout.h"

namespace tarvolo {

// Works out how a text report sits on paper. The fit tries all portrait sizes before any landscape
// one, so a report that fits upright at 7 pt is never turned to gain a larger size.
PrintFit FitPrintedLines(int columns, double advancePerPoint, double portraitWidth,
                         double landscapeWidth) {
  const auto fits = [&](double points, double width) {
    return columns * advancePerPoint * points <= width;
  };
  for (const bool landscape : {false, true}) {
    const double width = landscape ? landscapeWidth : portraitWidth;
    for (double points = kPrintPoints; points >= kSmallestPrintPoints; points -= 0.5)
      if (fits(points, width)) return {points, landscape};
  }
  return {kSmallestPrintPoints, true};
}

int PrintedPages(int lines, int linesPerPage) {
  if (linesPerPage < 1) linesPerPage = 1;
  // Rounds up: 61 lines at 60 a page give (61 + 59) / 60 = 2 pages.
  return lines <= 0 ? 1 : (lines + linesPerPage - 1) / linesPerPage;
}

std::string PrintHeadingText(const std::string& title, const std::string& date) {
  if (date.empty()) return title;
  return title.empty() ? date : title + "  " + date;
}

std::string PageNumberText(int page, int pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

}  // namespace tarvolo
