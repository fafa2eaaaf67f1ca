#pragma once
// Printing the results report: the printer dialog (copies, Selection, Print to file), then one
// print job per copy in "Courier New" 10 pt or the system's fixed-pitch font.

#include <QString>

class QWidget;
class QPrinter;

namespace tarvolo::ui {

// Shows the printer dialog and prints; printToFile is remembered between printouts.
void PrintReport(QWidget* parent, const QString& report, const QString& selection,
                 bool& printToFile);

// Prints text once on an already set-up printer, as one job.
void PrintText(QPrinter& printer, const QString& text);

}  // namespace tarvolo::ui
