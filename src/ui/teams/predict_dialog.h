// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmPredict: the meeting as entered in the programme editor raced many times by the computer
// on worker threads, with a progress bar and Cancel, then each team's and rider's chances in
// two tables.

#include <QDialog>
#include <atomic>
#include <thread>

#include "engine/meeting_state.h"
#include "results/prediction.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tarvolo::ui {

class PredictDialog : public QDialog {
  Q_OBJECT
 public:
  PredictDialog(const MeetingState& programme, const PredictionOptions& options,
                QWidget* parent = nullptr);
  // Stops the runs still going and waits for the workers.
  ~PredictDialog() override;

  // Starts the runs (once); the dialog shows their progress and then the figures.
  void Start();
  bool Running() const { return running_; }
  const Prediction& Figures() const { return figures_; }

 signals:
  // The runs are over: all raced, cancelled, or stopped by an error.
  void Finished();

 private:
  void Cancel();
  void ShowProgress(qint64 done, qint64 total);
  void ShowFigures(const Prediction& figures);
  void ShowError(const QString& message);
  void Done();

  MeetingState programme_;
  PredictionOptions options_;
  std::atomic<bool> cancel_{false};
  std::thread worker_;
  bool running_ = false;
  Prediction figures_;

  QLabel* lblStatus_;
  QProgressBar* prgRuns_;
  QTableWidget* grdTeams_;
  QTableWidget* grdRiders_;
  QPushButton* cmdCancel_;
  QPushButton* cmdClose_;
};

// Predicts the meeting in `programme` (its programme entered, as Start Racing finds it) with
// 10 000 runs on every core, in a modal dialog.
void ShowPredictDialog(QWidget* parent, const tarvolo::MeetingState& programme);

}  // namespace tarvolo::ui
