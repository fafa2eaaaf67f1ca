// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form whose controls are written in twips: each control keeps its written rectangle, and the
// form turns them all into pixels at one factor taken from its font and widened until every
// control's text fits (the rule is core's FitContents).

#include <QRect>
#include <QSize>
#include <QString>

#include "forms/twip_rect.h"
#include "forms/twip_scale.h"

class QFont;
class QLineEdit;
class QWidget;

namespace tarvolo::ui {

// A form's size in twips counts its border and title bar; Qt sizes the client area inside them.
inline constexpr int kFormBorderTwips = 45;    // each side
inline constexpr int kFormCaptionTwips = 315;  // title bar

// A caption as drawn: a mnemonic's ampersand is not drawn, a doubled one draws one.
QString ShownCaption(QString text);

// The room a text box needs to show text whole: the text, Qt's margins beside it and the caret,
// the box's frame and text margins, one line of its font high.
QSize BoxRoomFor(const QLineEdit* box, const QString& text);

// The factor of a font against the design font, from its letters' average width and height.
TwipScale FontScale(const QFont& font);

// The factor the form `w` belongs to is drawn at (its font's until the form is fitted).
TwipScale FormScale(const QWidget* w);
int TwipX(const QWidget* w, int twips);
int TwipY(const QWidget* w, int twips);
QRect TwipGeometry(const QWidget* w, const TwipRect& rect);
// The client area of a form written widthTwips by heightTwips with its border and title bar.
QSize FormClientSize(const QWidget* form, int widthTwips, int heightTwips);

// Places a control at a rectangle given in twips and keeps the rectangle for the form's fitting.
void PlaceTwips(QWidget* widget, const TwipRect& rect);

// Fits the form's controls: one factor for all its placed controls (shown ones count), every
// control placed again at it.
TwipScale FitControls(QWidget* form);

// The width a window needs for its title in a window manager's title bar.
int TitleWidth(const QWidget* form);
// The form's written client size, grown to hold every shown control placed in it and the
// window's title (the window is `form`'s window).
QSize ClientFor(const QWidget* form, QSize written);

// A bar docked at an edge (menu bar, status bar) takes the height its font needs: grows the bar
// to it and answers by how much.
int GrowToHint(QWidget* bar);

// Fits the form's controls, and fixes its client area to its written size (border and title bar
// included) at their factor, or what ClientFor needs. Answers the factor.
TwipScale FitFormTwips(QWidget* form, int widthTwips, int heightTwips);

}  // namespace tarvolo::ui
