// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/geometry.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tarvolo::ui {

QFont FixedPitchFont(int pointSize) {
  QFont font("Courier New", pointSize);
  if (!QFontInfo(font).fixedPitch() || QFontInfo(font).family() != "Courier New") {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
  }
  return font;
}

}  // namespace tarvolo::ui
