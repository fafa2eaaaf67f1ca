// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a long New Meeting submenu is split into columns so that it fits the screen: 255 twips
// per competition plus 510 for the separator and Scratch Racing.

#include <vector>

namespace tarvolo {

struct CompMenuLayout {
  int Columns = 1;          // k: the fewest columns that fit the screen
  int Rows = 0;             // items per column
  std::vector<int> Breaks;  // 0-based submenu positions (item 0 hidden) that start a new column
};

CompMenuLayout ArrangeCompMenu(int numCompetitions, int screenHeightTwips);

}  // namespace tarvolo
