// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale.h"

#include <gtest/gtest.h>

namespace tarvolo::platform {
namespace {

// Checks that the decimal separator follows the locale passed in, and that the call without an
// argument yields exactly one character.
TEST(DecimalSeparator, ComesFromTheLocale) {
  EXPECT_EQ(DecimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), ".");
  EXPECT_EQ(DecimalSeparator(QLocale(QLocale::German, QLocale::Germany)), ",");
  EXPECT_EQ(DecimalSeparator(QLocale::c()), ".");
  EXPECT_EQ(DecimalSeparator().size(), 1u);
}

}  // namespace
}  // namespace tarvolo::platform
