// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry as the forms are designed: a control's place and size in twips (1/1440 inch),
// which the windows turn into pixels.

namespace tarvolo {

struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
};

}  // namespace tarvolo
