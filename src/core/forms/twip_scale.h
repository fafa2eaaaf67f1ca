// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms' twips on a screen with another font than the one they were written for: every
// twip figure is multiplied by a factor taken from the font (as dialog units are), widened
// further where a control's contents still need more room. One factor across and one down for a
// whole form keeps its arrangement: which control is where, relative to the others.

#include <vector>

#include "forms/twip_rect.h"

namespace tarvolo {

// A font's size on screen in pixels: the average width of its letters and its line height.
struct FontMetricsPx {
  double averageCharWidth = 0;
  double height = 0;
};

// The font the forms' twips were written for, at 15 twips a pixel.
inline constexpr FontMetricsPx kDesignFont{6.0, 13.0};
inline constexpr int kTwipsPerPixel = 15;

// Screen pixels per design pixel, across and down.
struct TwipScale {
  double x = 1.0, y = 1.0;
  bool operator==(const TwipScale&) const = default;
};

// The factor for a font against the design font; never below 1, so that a small font keeps the
// written size.
TwipScale ScaleForFont(FontMetricsPx font);

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// A twip figure in pixels at a factor.
int ScaledPixels(int twips, double factor);
// A rectangle's edges each converted on their own, so that controls written edge to edge stay
// edge to edge and never overlap.
PixelRect ToPixels(const TwipRect& rect, TwipScale scale);

// A control written `widthTwips` by `heightTwips` whose contents need `widthPx` by `heightPx`
// on screen (0: no need that way).
struct ContentNeed {
  int widthTwips = 0, heightTwips = 0;
  int widthPx = 0, heightPx = 0;
};

// The font's factor, widened until every control's contents fit inside it.
TwipScale FitContents(TwipScale font, const std::vector<ContentNeed>& needs);

}  // namespace tarvolo
