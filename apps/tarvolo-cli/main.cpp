// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <string>
#include <vector>

#include "cli/standard_streams.h"

// Runs the command-line program without a GUI: the Qt application object outlives the run, and the
// arguments go on without the program name.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  return tarvolo::cli::RunOnStandardStreams(args);
}
