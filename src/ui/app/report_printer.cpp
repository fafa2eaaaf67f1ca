// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/report_printer.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <algorithm>

#include "forms/print_layout.h"
#include "ui/app/geometry.h"

namespace tarvolo::ui {
namespace {

// Lays a plain-text report out in pages on a QPrinter. PrintReport runs the print dialog, picks
// the whole report or the selection, and calls PrintText once per copy. PrintText splits the text
// into lines, lets FitPrintedLines choose type size and orientation from the longest one, then
// paints page by page. The printer object carries the dialog's choices from one to the other, and
// PrintText sets its document name, margins and orientation.
constexpr double kMarginMillimetres = 12;

QFont PrintFont(double points) {
  QFont font = FixedPitchFont(10);
  font.setPointSizeF(points);
  return font;
}

// Carriage returns go first, since one left at a line's end would count towards the widest line.
// Trailing empty lines are dropped so that they cannot add a blank page: "a\r\n\r\n" gives just
// "a", and empty text gives no lines.
QStringList ReportLines(const QString& text) {
  QString plain = text;
  plain.remove('\r');
  QStringList lines = plain.split('\n');
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

}  // namespace

void PrintText(QPrinter& printer, const QString& text, const PrintHeading& heading) {
  const QString title = heading.title.isEmpty() ? QString("Tarvolo results") : heading.title;
  printer.setDocName(title);
  printer.setPageMargins(
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter);
  const QStringList lines = ReportLines(text);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, static_cast<int>(line.size()));

  // The page in both orientations, and the font's advance for one point of size, in the
  // printer's units.
  printer.setPageOrientation(QPageLayout::Portrait);
  const QRectF portrait = printer.pageLayout().paintRectPixels(printer.resolution());
  const QFontMetricsF tenPoints(PrintFont(kPrintPoints), &printer);
  // In a fixed-pitch font one letter's advance stands for every character, so the widest line is
  // simply a character count times this.
  const double advancePerPoint = tenPoints.horizontalAdvance(QChar('M')) / kPrintPoints;
  const PrintFit fit =
      FitPrintedLines(widest, advancePerPoint, portrait.width(), portrait.height());
  printer.setPageOrientation(fit.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QFont font = PrintFont(fit.points);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  // Read again because the orientation may have changed since the portrait rectangle was taken.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double line = metrics.lineSpacing();
  // The heading and an empty line above the report's lines.
  const int perPage = std::max(1, static_cast<int>(page.height() / line) - 2);
  const int pages = PrintedPages(static_cast<int>(lines.size()), perPage);
  const QString left =
      QString::fromStdString(PrintHeadingText(title.toStdString(), heading.date.toStdString()));
  for (int p = 1; p <= pages; ++p) {
    if (p > 1) printer.newPage();
    // drawText places the baseline, so the first line starts one ascent down; at 0 its letters
    // would stand above the printable area.
    double y = metrics.ascent();
    painter.drawText(QPointF(0, y), left);
    const QString number = QString::fromStdString(PageNumberText(p, pages));
    painter.drawText(QPointF(page.width() - metrics.horizontalAdvance(number), y), number);
    y += 2 * line;
    // With 60 lines a page, page 2 covers indexes 60 to 119, or stops at the last line if that
    // comes sooner.
    const int first = (p - 1) * perPage;
    const int last = std::min(static_cast<int>(lines.size()), first + perPage);
    for (int i = first; i < last; ++i, y += line) painter.drawText(QPointF(0, y), lines[i]);
  }
  painter.end();
}

void PrintReport(QWidget* parent, const QString& report, const QString& selection,
                 const PrintHeading& heading, bool& printToFile) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !selection.isEmpty());
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  if (!selection.isEmpty()) dialog.setPrintRange(QAbstractPrintDialog::Selection);
  // Has to happen before the dialog opens, so that it starts with file output when the last
  // printout went to a file.
  if (printToFile && printer.outputFileName().isEmpty())
    printer.setOutputFormat(QPrinter::PdfFormat);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString text = printer.printRange() == QPrinter::Selection ? selection : report;
  // Each copy is its own print job.
  const int copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  // The loop below makes the copies, so the printer's own count must be 1: three copies would
  // otherwise come out as nine.
  printer.setCopyCount(1);
  for (int i = 0; i < copies; ++i) PrintText(printer, text, heading);
  // Reached only after a confirmed dialog; a cancel leaves the remembered choice as it was.
  printToFile = !printer.outputFileName().isEmpty();
}

}  // namespace tarvolo::ui
