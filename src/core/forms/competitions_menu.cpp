// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/competitions_menu.h"

#include <cmath>

namespace tarvolo {

CompMenuLayout ArrangeCompMenu(int numCompetitions, int screenHeightTwips) {
  CompMenuLayout layout;
  const int n = numCompetitions < 0 ? 0 : numCompetitions;
  layout.Rows = n + 2;
  // A screen of no height fits nothing: keep one column rather than search for ever.
  if (screenHeightTwips <= 0) return layout;
  const double height = n * 255.0 + 510.0;
  int k = 1;
  while (std::nearbyint(height / k) > screenHeightTwips) ++k;
  layout.Columns = k;
  // At least one item per column, so a tiny screen never divides by zero.
  layout.Rows = (n + 2) / k > 0 ? (n + 2) / k : 1;
  for (int i = 2; i <= n; ++i)
    if ((i - 1) % layout.Rows == 0) layout.Breaks.push_back(i - 1);
  return layout;
}

}  // namespace tarvolo
