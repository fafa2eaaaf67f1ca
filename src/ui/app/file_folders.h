// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the file dialogs start: in the folder last used for that kind of file (remembered in the
// settings, under Software\Tarvolo\Folders), else in the user's documents folder (for team
// databases the user's Teams folder); never in the program folder.

#include <QString>

namespace tarvolo {
class SettingsStore;
}

namespace tarvolo::ui {

enum class FileKind { Results, Meeting, Export, TeamDatabase };

// The settings that keep the folders (the main window's); without any, nothing is remembered.
void RememberFoldersIn(SettingsStore* store);

// The folder a dialog for this kind of file starts in: the remembered one while it exists, else
// the user's Teams folder for a team database, else the user's documents folder (the home folder
// when there is none).
QString StartFolder(FileKind kind);
// A file name proposed in that folder ("" proposes the folder alone).
QString StartPath(FileKind kind, const QString& proposedName);
// After a dialog: the chosen file's folder becomes the one remembered for its kind.
void RememberFolder(FileKind kind, const QString& chosenFile);

}  // namespace tarvolo::ui
