// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed colours of the programme and team editors (a grey form, yellow boxes), set with
// their text colours: a background the theme does not choose gets a text colour the theme does
// not choose either, so a dark theme's white text never lands on a yellow box.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tarvolo::ui {

// Sets the background role (Window, Base or Button) to colour and its text role (WindowText,
// Text, ButtonText) to black, and the placeholder text to a grey that reads on it.
inline void SetFixedColours(QWidget* widget, QPalette::ColorRole background, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(background, colour);
  const QColor text(Qt::black);
  switch (background) {
    case QPalette::Window:
      palette.setColor(QPalette::WindowText, text);
      break;
    case QPalette::Base:
      palette.setColor(QPalette::Text, text);
      palette.setColor(QPalette::PlaceholderText, QColor(96, 96, 96));
      break;
    case QPalette::Button:
      palette.setColor(QPalette::ButtonText, text);
      break;
    default:
      break;
  }
  widget->setPalette(palette);
}

// A menu bar on a form of fixed colour draws its items' captions in the button text colour:
// black on the form's background too. (Its menus open in the theme's own colours.)
inline void SetFixedBarColours(QWidget* bar, const QColor& colour) {
  SetFixedColours(bar, QPalette::Window, colour);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::ButtonText, Qt::black);
  bar->setPalette(palette);
}

}  // namespace tarvolo::ui
