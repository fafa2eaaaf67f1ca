// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/twip_scale.h"

#include <algorithm>
#include <cmath>

namespace tarvolo {

namespace {

// The factor at which `twips` become at least `pixels`, whatever way the edges round (a
// rectangle's width may come out a pixel short of its exact size).
double FactorFor(int twips, int pixels) {
  if (twips <= 0 || pixels <= 0) return 0;
  return (pixels + 1.0) * kTwipsPerPixel / twips;
}

}  // namespace

TwipScale ScaleForFont(FontMetricsPx font) {
  return TwipScale{std::max(1.0, font.averageCharWidth / kDesignFont.averageCharWidth),
                   std::max(1.0, font.height / kDesignFont.height)};
}

int ScaledPixels(int twips, double factor) {
  return static_cast<int>(std::lround(twips * factor / kTwipsPerPixel));
}

PixelRect ToPixels(const TwipRect& rect, TwipScale scale) {
  const int left = ScaledPixels(rect.left, scale.x);
  const int top = ScaledPixels(rect.top, scale.y);
  return PixelRect{left, top, ScaledPixels(rect.left + rect.width, scale.x) - left,
                   ScaledPixels(rect.top + rect.height, scale.y) - top};
}

TwipScale FitContents(TwipScale font, const std::vector<ContentNeed>& needs) {
  TwipScale scale = font;
  for (const ContentNeed& need : needs) {
    scale.x = std::max(scale.x, FactorFor(need.widthTwips, need.widthPx));
    scale.y = std::max(scale.y, FactorFor(need.heightTwips, need.heightPx));
  }
  return scale;
}

}  // namespace tarvolo
