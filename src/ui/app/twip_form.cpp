// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/twip_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace tarvolo::ui {

namespace {

const char* const kRectProperty = "twipRect";
const char* const kScaleProperty = "twipScale";

// A box this short holds numbers or a date: it needs room for its whole length in digits.
constexpr int kShortBoxLength = 10;
// Qt's line edits keep this much room each side of their text, and one pixel for the caret.
constexpr int kLineEditMargin = 2, kCaretWidth = 1;
// Room a window manager's title bar takes besides the title: the icon and three buttons, each
// about two lines of the title's font wide.
constexpr int kTitleBarButtons = 4;

int Advance(const QWidget* w, const QString& text) {
  return w->fontMetrics().horizontalAdvance(text);
}

QSize ButtonNeed(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  QStyle* style = button->style();
  const QSize text(Advance(button, ShownCaption(button->text())), button->fontMetrics().height());
  if (qobject_cast<QCheckBox*>(button))
    return style->sizeFromContents(QStyle::CT_CheckBox, &option, text, button);
  if (qobject_cast<QRadioButton*>(button))
    return style->sizeFromContents(QStyle::CT_RadioButton, &option, text, button);
  // A push button's caption inside its margin, frame and default-button ring, with half the
  // margin again in height so that the caption does not touch the frame.
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
  const int ring = style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  const int around = 2 * (frame + ring);
  return QSize(text.width() + margin + around, text.height() + around + margin / 2);
}

QSize LineEditNeed(const QLineEdit* box) {
  QString text = box->text().isEmpty() ? box->placeholderText() : box->text();
  if (box->maxLength() <= kShortBoxLength) {
    const QString digits(box->maxLength(), '0');
    if (Advance(box, digits) > Advance(box, text)) text = digits;
  }
  return BoxRoomFor(box, text);
}

// An editable chooser's text in its edit field: the rest of the chooser (frame, arrow) as it
// stands now, plus the text's room as a box would need it.
QSize ChooserNeed(QComboBox* chooser) {
  QStyleOptionComboBox option;
  option.initFrom(chooser);
  option.editable = chooser->isEditable();
  const QRect field = chooser->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, chooser);
  QString text = chooser->currentText();
  if (chooser->lineEdit() && text.isEmpty()) text = chooser->lineEdit()->placeholderText();
  const int rest = chooser->width() - field.width();
  return QSize(Advance(chooser, text) + rest + 2 * kLineEditMargin + kCaretWidth,
               chooser->minimumSizeHint().height());
}

QSize LabelNeed(const QLabel* label) {
  if (label->text().isEmpty() || label->wordWrap()) return {};
  const int around = 2 * (label->frameWidth() + label->margin());
  const QString text = label->buddy() ? ShownCaption(label->text()) : label->text();
  return QSize(Advance(label, text) + around + std::max(label->indent(), 0),
               label->fontMetrics().height() + around);
}

// A frame's title as the style places it, with as much room after it as before.
QSize FrameNeed(QGroupBox* frame) {
  if (frame->title().isEmpty()) return {};
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label =
      frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
  return QSize(Advance(frame, ShownCaption(frame->title())) + 2 * std::max(label.left(), 0) + 1, 0);
}

// What a control's contents need on screen; nothing for a control without text of its own.
QSize ContentsNeed(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
    return ButtonNeed(button);
  if (auto* box = qobject_cast<QLineEdit*>(w)) return LineEditNeed(box);
  if (auto* chooser = qobject_cast<QComboBox*>(w)) return ChooserNeed(chooser);
  if (auto* label = qobject_cast<QLabel*>(w)) return LabelNeed(label);
  if (auto* frame = qobject_cast<QGroupBox*>(w)) return FrameNeed(frame);
  return {};
}

TwipRect RectOf(const QWidget* w) {
  const QRect r = w->property(kRectProperty).toRect();
  return TwipRect{r.x(), r.y(), r.width(), r.height()};
}

// A control inside placed frames is converted where it stands in the form, so that its edges
// round as the frames' own edges do and it never sticks out of a frame it was written inside.
void Apply(QWidget* w, TwipScale scale) {
  int left = 0, top = 0;
  for (const QWidget* p = w->parentWidget(); p && p->property(kRectProperty).isValid();
       p = p->parentWidget()) {
    left += RectOf(p).left;
    top += RectOf(p).top;
  }
  TwipRect rect = RectOf(w);
  rect.left += left;
  rect.top += top;
  const PixelRect r = ToPixels(rect, scale);
  w->setGeometry(r.left - ScaledPixels(left, scale.x), r.top - ScaledPixels(top, scale.y), r.width,
                 r.height);
}

}  // namespace

QSize BoxRoomFor(const QLineEdit* box, const QString& text) {
  const int frame =
      box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
  const QMargins margins = box->textMargins();
  return QSize(Advance(box, text) + 2 * (frame + kLineEditMargin) + kCaretWidth + margins.left() +
                   margins.right(),
               box->fontMetrics().height() + 2 * frame + margins.top() + margins.bottom());
}

QString ShownCaption(QString text) {
  text.replace("&&", "\x01");
  text.remove('&');
  text.replace('\x01', '&');
  return text;
}

TwipScale FontScale(const QFont& font) {
  const QFontMetricsF metrics(font);
  const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  return ScaleForFont(
      FontMetricsPx{metrics.horizontalAdvance(alphabet) / alphabet.size(), metrics.height()});
}

TwipScale FormScale(const QWidget* w) {
  const QWidget* form = w->window();
  const QVariant stored = form->property(kScaleProperty);
  if (stored.isValid()) {
    const QPointF f = stored.toPointF();
    return TwipScale{f.x(), f.y()};
  }
  return FontScale(form->font());
}

int TwipX(const QWidget* w, int twips) { return ScaledPixels(twips, FormScale(w).x); }
int TwipY(const QWidget* w, int twips) { return ScaledPixels(twips, FormScale(w).y); }

QRect TwipGeometry(const QWidget* w, const TwipRect& rect) {
  const PixelRect r = ToPixels(rect, FormScale(w));
  return QRect(r.left, r.top, r.width, r.height);
}

QSize FormClientSize(const QWidget* form, int widthTwips, int heightTwips) {
  return QSize(TwipX(form, widthTwips - 2 * kFormBorderTwips),
               TwipY(form, heightTwips - kFormCaptionTwips - 2 * kFormBorderTwips));
}

void PlaceTwips(QWidget* widget, const TwipRect& rect) {
  widget->setProperty(kRectProperty, QRect(rect.left, rect.top, rect.width, rect.height));
  Apply(widget, FormScale(widget));
}

int TitleWidth(const QWidget* form) {
  const QFontMetrics metrics(form->font());
  return metrics.horizontalAdvance(form->windowTitle()) + kTitleBarButtons * 2 * metrics.height();
}

TwipScale FitControls(QWidget* form) {
  std::vector<QWidget*> placed;
  std::vector<ContentNeed> needs;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->property(kRectProperty).isValid() || w->window() != form) continue;
    placed.push_back(w);
    if (!w->isVisibleTo(form)) continue;
    const TwipRect rect = RectOf(w);
    const QSize need = ContentsNeed(w);
    needs.push_back(ContentNeed{rect.width, rect.height, need.width(), need.height()});
  }
  const TwipScale scale = FitContents(FontScale(form->font()), needs);
  form->setProperty(kScaleProperty, QPointF(scale.x, scale.y));
  for (QWidget* w : placed) Apply(w, scale);
  return scale;
}

QSize ClientFor(const QWidget* form, QSize written) {
  QRect extent(QPoint(0, 0),
               QSize(std::max(written.width(), TitleWidth(form->window())), written.height()));
  for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->property(kRectProperty).isValid() && w->isVisibleTo(form)) extent |= w->geometry();
  return extent.size();
}

int GrowToHint(QWidget* bar) {
  const int grown = std::max(0, bar->sizeHint().height() - bar->height());
  bar->resize(bar->width(), bar->height() + grown);
  return grown;
}

TwipScale FitFormTwips(QWidget* form, int widthTwips, int heightTwips) {
  const TwipScale scale = FitControls(form);
  form->setFixedSize(ClientFor(form, FormClientSize(form, widthTwips, heightTwips)));
  return scale;
}

}  // namespace tarvolo::ui
