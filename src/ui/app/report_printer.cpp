#include "ui/app/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "ui/app/geometry.h"

namespace tarvolo::ui {

void PrintText(QPrinter& printer, const QString& text) {
  QTextDocument document;
  document.setDefaultFont(FixedPitchFont(10));
  document.setPlainText(text + "\n");
  document.print(&printer);
}

void PrintReport(QWidget* parent, const QString& report, const QString& selection,
                 bool& printToFile) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !selection.isEmpty());
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  if (!selection.isEmpty()) dialog.setPrintRange(QAbstractPrintDialog::Selection);
  if (printToFile && printer.outputFileName().isEmpty())
    printer.setOutputFormat(QPrinter::PdfFormat);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString text = printer.printRange() == QPrinter::Selection ? selection : report;
  // Each copy is its own print job.
  const int copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  printer.setCopyCount(1);
  for (int i = 0; i < copies; ++i) PrintText(printer, text);
  printToFile = !printer.outputFileName().isEmpty();
}

}  // namespace tarvolo::ui
