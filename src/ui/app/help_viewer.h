// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: HTML topics in the help folder of the program folder, one file per context
// number (90.html for the Preferences dialog) and the contents page index.html, shown in a small
// non-modal viewer. A window's viewer belongs to that window, so it can be read and closed while
// the window is modal, and goes when the window goes.

#include <QString>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace tarvolo::ui {

// Context numbers of the windows that have a help topic.
inline constexpr int kHelpProgrammeEditor = 50;
inline constexpr int kHelpTeamEditor = 70;
inline constexpr int kHelpPreferences = 90;
inline constexpr int kHelpHeatManager = 100;
inline constexpr int kHelpRegulations = 110;
inline constexpr int kHelpStartingGrid = 120;
inline constexpr int kHelpPlayers = 130;
inline constexpr int kHelpSeason = 140;  // the season window and File > New Season

// The program folder's help folder.
QString HelpFolder();
// The file of a topic, and of the contents page.
QString HelpTopicFile(int context);
QString HelpContentsFile();

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  void ShowTopic(int context);
  void ShowContents();
  // The file shown; empty while the viewer shows that a file is missing.
  QString ShownFile() const { return shownFile_; }
  QTextBrowser* Browser() const { return txtHelp_; }

 private:
  void Open(const QString& file, const QString& missingMessage);

  QTextBrowser* txtHelp_ = nullptr;
  QPushButton* cmdContents_ = nullptr;
  QPushButton* cmdBack_ = nullptr;
  QString shownFile_;
};

// Shows the topic of a context number in the viewer of parent's window (the program's own
// viewer when parent is null), opening it when needed.
HelpViewer* ShowHelpTopic(QWidget* parent, int context);
// Shows the contents page the same way (Help > Help Topics).
HelpViewer* ShowHelpContents(QWidget* parent);
// F1 anywhere in window shows the topic of context.
void InstallHelpKey(QWidget* window, int context);

}  // namespace tarvolo::ui
