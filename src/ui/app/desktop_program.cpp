// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/desktop_program.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop_integration.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "settings/settings_startup.h"
#include "ui/app/main_window.h"
#include "ui/app/program_icon.h"

namespace tarvolo::ui {

namespace {

// A check of the real window for automated runs: with TARVOLO_SCREENSHOT set, the program takes
// a picture of the screen once it has settled, says how much report it shows, and closes.
void ScheduleSmokeCheck(MainWindow& window) {
  const QString path = qEnvironmentVariable("TARVOLO_SCREENSHOT");
  if (path.isEmpty()) return;
  QTimer::singleShot(2000, &window, [&window, path] {
    if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(path);
    std::printf("report characters: %lld\n",
                static_cast<long long>(window.Results()->toPlainText().size()));
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QApplication::exit(0);
  });
}

}  // namespace

int RunDesktopProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvolo");
  QApplication::setOrganizationName("Tarvolo");
  QApplication::setWindowIcon(ProgramIcon());
  // Ties the windows to the desktop entry, so the task bar shows its name and icon.
  QGuiApplication::setDesktopFileName(platform::kDesktopEntryName);

  // The program folder holds Scripts/, Teams/, default.reg and help/.
  QDir::setCurrent(platform::ProgramFolder());

  // The first run imports default.reg before anything is read.
  std::unique_ptr<platform::IniSettingsStore> settings = platform::OpenUserSettings();
  MainWindow window(settings.get());
  window.LoadUserSettings();

  // The desktop opens meeting files, team databases and seasons with this program; a failure to say
  // so costs nothing but the double-click.
  if (platform::RegisterFileTypes(QApplication::applicationFilePath()))
    platform::RefreshDesktopDatabases();

  std::vector<std::string> arguments;
  const QStringList args = QApplication::arguments();
  for (int i = 1; i < args.size(); ++i) arguments.push_back(args[i].toStdString());
  ReadStartupCommand(window.State(), arguments);

  // With no file named, the About box greets the user; a named file is opened instead.
  const bool showAbout = window.State().StartupAction == kStartupNothing;
  window.show();
  QTimer::singleShot(0, &window, [&window, showAbout] {
    if (showAbout) window.ShowAbout();
    window.OfferRecovery();
  });
  ScheduleSmokeCheck(window);
  return QApplication::exec();
}

}  // namespace tarvolo::ui
