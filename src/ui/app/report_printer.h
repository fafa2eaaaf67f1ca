// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the results report: the printer dialog (copies, Selection, Print to file), then one
// print job per copy in "Courier New" or the system's fixed-pitch font, every line of the report
// on one printed line (smaller, or landscape, when the report is wider than the page), with the
// meeting's title and date and "Page n of m" at the top of each page.

#include <QString>

class QWidget;
class QPrinter;

namespace tarvolo::ui {

// What heads every page, and names the printed document (a PDF's title).
struct PrintHeading {
  QString title, date;
};

// Shows the printer dialog and prints; printToFile is remembered between printouts.
void PrintReport(QWidget* parent, const QString& report, const QString& selection,
                 const PrintHeading& heading, bool& printToFile);

// Prints text once on an already set-up printer, as one job. The page's orientation is chosen
// here, before anything is drawn.
void PrintText(QPrinter& printer, const QString& text, const PrintHeading& heading);

}  // namespace tarvolo::ui
