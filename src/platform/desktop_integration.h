// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two document types on the desktop: a user-level .desktop entry that opens
// meeting files (.mtg, "Tarvolo Competition") and team databases (.tdb, "Tarvolo Team
// Database") with the program, and a shared-mime-info package that names the two types.

#include <QByteArray>
#include <QString>

namespace tarvolo::platform {

inline constexpr const char* kMeetingMimeType = "application/x-karvix-savedmtg";
inline constexpr const char* kTeamDbMimeType = "application/x-karvix-teamdb";
inline constexpr const char* kSeasonMimeType = "application/x-tarvolo-season";
// The desktop entry's name (without ".desktop"), which is also the installed icon's.
inline constexpr const char* kDesktopEntryName = "org.tarvolo.Tarvolo";

// $XDG_DATA_HOME, or ~/.local/share when it is not set.
QString DataHome();

// Whether a program at this path can be named in a desktop entry: a path with a control
// character (a line end, a tab) in it cannot, and the program then registers nothing.
bool CanStandInDesktopEntry(const QString& programPath);

// The entry's text; empty for a path that cannot stand in it.
QByteArray DesktopEntryText(const QString& programPath);
QByteArray MimePackageText();

// Writes dataHome/applications/<entry name>.desktop and dataHome/mime/packages/<entry name>.xml
// where either is missing or differs (another program location, an older text). True when a file
// was rewritten; failures are ignored. Nothing is written for a program path that cannot stand in
// a desktop entry.
bool RegisterFileTypes(const QString& programPath, const QString& dataHome = DataHome());

// Asks the desktop to read the rewritten files again (update-mime-database and
// update-desktop-database, when installed), without waiting for them.
void RefreshDesktopDatabases(const QString& dataHome = DataHome());

}  // namespace tarvolo::platform
