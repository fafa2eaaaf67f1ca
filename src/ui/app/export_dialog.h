// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Export...: the meeting written as an HTML racecard, CSV rows or JSON, to a file the
// user names; and File > Print Preview...: the results report as it will print.

#include <QString>
#include <functional>

#include "engine/meeting_state.h"
#include "ui/app/report_printer.h"

class QWidget;

namespace tarvolo::ui {

// Asks for the file to export to, starting from proposed; sets filter to the filter the user
// picked. An empty name means the user cancelled.
using ExportFileChooser =
    std::function<QString(QWidget* parent, const QString& proposed, QString& filter)>;

// The file filters offered, HTML first.
extern const char* const kExportHtmlFilter;
extern const char* const kExportCsvFilter;
extern const char* const kExportJsonFilter;

// Asks for a file (the save dialog) and writes the meeting there as a whole or not at all; a
// failure is shown in a message box, a cancelled dialog does nothing.
void ExportMeeting(QWidget* parent, const tarvolo::MeetingState& state);
void ExportMeeting(QWidget* parent, const tarvolo::MeetingState& state,
                   const ExportFileChooser& chooseFile);

// The report in the print preview, in the printout's fixed-pitch font; printing from there
// prints it as File > Print does.
void PrintPreviewReport(QWidget* parent, const QString& report, const PrintHeading& heading = {});

}  // namespace tarvolo::ui
