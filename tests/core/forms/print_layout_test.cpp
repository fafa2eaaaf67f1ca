// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/print_layout.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

// A fixed-pitch font 0.6 of its size wide; an A4 page with 12 mm margins is 527 points wide in
// portrait and 774 in landscape.
TEST(FitPrintedLines, TenPointsThenSmallerThenLandscape) {
  struct Case {
    int columns;
    double points;
    bool landscape;
  } cases[] = {
      {80, 10, false},  // 480 points: fits at 10
      {95, 9, false},   // 570 at 10, 513 at 9
      {125, 7, false},  // the smallest size still fits portrait
      {126, 10, true},  // 529 at 7 is too wide for portrait: landscape, at 10 (756)
      {140, 9, true},   // landscape, smaller
      {190, 7, true},   // nothing fits landscape either: the smallest
      {400, 7, true},
  };
  for (const Case& c : cases) {
    const PrintFit fit = FitPrintedLines(c.columns, 0.6, 527, 774);
    EXPECT_DOUBLE_EQ(fit.points, c.points) << c.columns;
    EXPECT_EQ(fit.landscape, c.landscape) << c.columns;
  }
}

TEST(PrintedPages, AtLeastOnePage) {
  EXPECT_EQ(PrintedPages(0, 60), 1);
  EXPECT_EQ(PrintedPages(60, 60), 1);
  EXPECT_EQ(PrintedPages(61, 60), 2);
  EXPECT_EQ(PrintedPages(10, 0), 10);
  EXPECT_EQ(PageNumberText(2, 3), "Page 2 of 3");
  EXPECT_EQ(PrintHeadingText("League Match", "05/09/2026"), "League Match  05/09/2026");
  EXPECT_EQ(PrintHeadingText("League Match", ""), "League Match");
}

}  // namespace
}  // namespace tarvolo
