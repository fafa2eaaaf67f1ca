#pragma once
// frmMainWin: the program's only top-level window. It shows the results report.

#include <QMainWindow>

class QPlainTextEdit;
class QStatusBar;

namespace tarvolo::ui {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  QPlainTextEdit* Results() const { return txtResults_; }

 private:
  QPlainTextEdit* txtResults_ = nullptr;
  QStatusBar* sbrResults_ = nullptr;
};

}  // namespace tarvolo::ui
