// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/export_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "files/atomic_write.h"
#include "results/export_format.h"
#include "ui/app/file_folders.h"
#include "ui/app/report_printer.h"

namespace tarvolo::ui {

const char* const kExportHtmlFilter = "Racecard (*.html *.htm)";
const char* const kExportCsvFilter = "Spreadsheet rows (*.csv)";
const char* const kExportJsonFilter = "Meeting data (*.json)";

namespace {

ExportFormat FormatOfFilter(const QString& filter) {
  if (filter == kExportCsvFilter) return ExportFormat::Csv;
  if (filter == kExportJsonFilter) return ExportFormat::Json;
  return ExportFormat::Html;
}

QString AskForExportFile(QWidget* parent, const QString& proposed, QString& filter) {
  const QString filters =
      QString(kExportHtmlFilter) + ";;" + kExportCsvFilter + ";;" + kExportJsonFilter;
  const QString name = QFileDialog::getSaveFileName(
      parent, "Export Meeting", StartPath(FileKind::Export, proposed), filters, &filter);
  RememberFolder(FileKind::Export, name);
  return name;
}

}  // namespace

void ExportMeeting(QWidget* parent, const MeetingState& state) {
  ExportMeeting(parent, state, &AskForExportFile);
}

void ExportMeeting(QWidget* parent, const MeetingState& state,
                   const ExportFileChooser& chooseFile) {
  QString filter = kExportHtmlFilter;
  const QString proposed =
      QString::fromStdString(ProposedExportFileName(state.MtgDate, ExportFormat::Html));
  const QString name = chooseFile(parent, proposed, filter);
  if (name.isEmpty()) return;
  const std::string chosen = QFile::encodeName(name).toStdString();
  const ExportFormat format = ExportFormatForFile(chosen, FormatOfFilter(filter));
  const FileOutcome outcome =
      WriteFileAtomically(ExportPath(chosen, format), ExportText(state, format));
  if (!outcome) QMessageBox::warning(parent, "Tarvolo", QString::fromStdString(outcome.reason));
}

void PrintPreviewReport(QWidget* parent, const QString& report, const PrintHeading& heading) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&report, &heading](QPrinter* target) { PrintText(*target, report, heading); });
  preview.exec();
}

}  // namespace tarvolo::ui
