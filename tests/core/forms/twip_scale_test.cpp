// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/twip_scale.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

TEST(ScaleForFont, AgainstTheDesignFontNeverSmaller) {
  struct Case {
    FontMetricsPx font;
    TwipScale scale;
  } cases[] = {
      {{6, 13}, {1, 1}},        // the design font: the written size
      {{9, 19.5}, {1.5, 1.5}},  // half as large again both ways
      {{7.5, 13}, {1.25, 1}},   // a wide font grows across only
      {{4, 10}, {1, 1}},        // a small font keeps the written size
      {{12, 26}, {2, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleForFont(c.font), c.scale) << c.font.averageCharWidth << "x" << c.font.height;
  }
}

TEST(ToPixels, EdgesRoundOnTheirOwnSoNeighboursStayTouching) {
  // At 15 twips a pixel the written figures come back unchanged.
  EXPECT_EQ(ToPixels({90, 135, 3570, 985}, {1, 1}), (PixelRect{6, 9, 238, 66}));
  // Two boxes written edge to edge (600..2880 and 2880..3400) at a factor where each width
  // alone would round up: the first ends exactly where the second starts.
  const TwipScale scale{1.13, 1.13};
  const PixelRect name = ToPixels({600, 315, 2280, 285}, scale);
  const PixelRect avge = ToPixels({2880, 315, 520, 285}, scale);
  EXPECT_EQ(name.left + name.width, avge.left);
  EXPECT_EQ(avge.left + avge.width, ScaledPixels(3400, 1.13));
  EXPECT_EQ(ScaledPixels(3400, 1.13), 256);  // 3400 * 1.13 / 15 = 256.1
}

TEST(FitContents, WidensUntilEveryControlHoldsItsContents) {
  const TwipScale font{1.1, 1.0};
  // Nothing needs more than the font's factor gives.
  EXPECT_EQ(FitContents(font, {{1335, 375, 80, 20}, {0, 0, 0, 0}}), font);
  // A button written 1335 twips (89 pixels) wide whose caption needs 100 pixels, and a box
  // written 285 twips (19 pixels) high whose text needs 22: the factors make room for one pixel
  // more than each needs, which rounding may take.
  const TwipScale fitted = FitContents(font, {{1335, 375, 100, 20}, {2280, 285, 50, 22}});
  EXPECT_DOUBLE_EQ(fitted.x, 101.0 * 15 / 1335);
  EXPECT_DOUBLE_EQ(fitted.y, 23.0 * 15 / 285);
  for (const auto& [twips, pixels, factor] :
       {std::tuple{1335, 100, fitted.x}, std::tuple{285, 22, fitted.y}}) {
    for (int left : {0, 7, 90, 1234, 3750}) {
      const PixelRect r = ToPixels({left, left, twips, twips}, {factor, factor});
      EXPECT_GE(r.width, pixels) << left;
    }
  }
  // A need without a written size (a control laid out otherwise) is no need.
  EXPECT_EQ(FitContents(font, {{0, 0, 500, 500}}), font);
}

}  // namespace
}  // namespace tarvolo
