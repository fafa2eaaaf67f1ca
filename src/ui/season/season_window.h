// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmSeason: one season's window. Its tabs show the league table with a chart of the teams'
// positions after each match day, the fixture list, the riders' season lines and the
// prediction of the rest of the season; Race Next Fixture hands the next fixture to the main
// window's programme editor, Race Remaining Fixtures has the computer race the rest on a worker
// thread. The window keeps the season file open (and locked) while it is open; everything it
// shows comes from the season core's functions.

#include <QMainWindow>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "platform/season_store.h"
#include "season/season.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace tarvolo::ui {

class SeasonChart;

class SeasonWindow : public QMainWindow {
  Q_OBJECT
 public:
  SeasonWindow(std::unique_ptr<platform::SeasonStore> store, QWidget* parent = nullptr);
  // Stops any racing or prediction still going and waits for its worker.
  ~SeasonWindow() override;

  const season::SeasonState& Season() const { return store_->Season(); }
  platform::SeasonStore& Store() { return *store_; }
  QString FilePath() const;

  // Adds a raced fixture to the season file and shows it; a file that cannot be written says
  // why in a message box (the file keeps every fixture recorded before). True when recorded.
  bool Record(const season::RacedFixture& raced);

  // Fixture `number` of this season is being raced in the main window (0: none): until it is
  // over the window races no fixture itself.
  void SetFixtureInMainWindow(int number);
  int FixtureInMainWindow() const { return fixtureAway_; }

  // Race Remaining Fixtures and the prediction's Start, as the buttons run them.
  void RaceRemaining();
  void StartPrediction();
  bool Racing() const { return racingWorker_.joinable(); }
  bool Predicting() const { return predictWorker_.joinable(); }
  const std::optional<season::SeasonPrediction>& Prediction() const { return prediction_; }

 signals:
  // Fixture `number` was recorded in the season file and is shown.
  void FixtureRecorded(int number);
  // Race Next Fixture was chosen for fixture `number`.
  void RaceFixtureRequested(int number);
  // Race Remaining Fixtures stopped: all raced, cancelled, or stopped by a file that failed.
  void RacingFinished();
  // The prediction is shown (all runs, or as many as ran before Cancel).
  void PredictionFinished();
  // A raced fixture's report is asked for (a double-click in the Fixtures tab).
  void MeetingReportRequested(int number);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTabs();
  void Render();
  void RenderTable();
  void RenderFixtures();
  void RenderRiders();
  void RenderPrediction();
  void RenderButtons();
  void FixtureActivated(int row);
  void CancelRacing();
  void RacingDone(const QString& problem);
  void CancelPrediction();
  void PredictionDone(const season::SeasonPrediction& prediction, const QString& problem);

  std::unique_ptr<platform::SeasonStore> store_;

  std::atomic<bool> cancelRacing_{false};
  std::thread racingWorker_;
  std::atomic<bool> cancelPrediction_{false};
  std::thread predictWorker_;
  std::optional<season::SeasonPrediction> prediction_;
  int fixtureAway_ = 0;

  QLabel* lblSeason_ = nullptr;
  QPushButton* cmdRaceNext_ = nullptr;
  QPushButton* cmdRaceRest_ = nullptr;
  QProgressBar* prgRacing_ = nullptr;
  QPushButton* cmdCancelRacing_ = nullptr;
  QTabWidget* tabSeason_ = nullptr;
  QTableWidget* grdTable_ = nullptr;
  SeasonChart* chtPositions_ = nullptr;
  QTableWidget* grdFixtures_ = nullptr;
  QTableWidget* grdRiders_ = nullptr;
  QSpinBox* spnRuns_ = nullptr;
  QPushButton* cmdPredict_ = nullptr;
  QProgressBar* prgPredict_ = nullptr;
  QPushButton* cmdCancelPredict_ = nullptr;
  QLabel* lblPredict_ = nullptr;
  QTableWidget* grdPredict_ = nullptr;
  SeasonChart* chtChances_ = nullptr;
};

}  // namespace tarvolo::ui
