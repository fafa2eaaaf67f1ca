// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli: runs, checks and predicts meetings without a window.
// Exit codes: 0 success, 2 bad usage or bad input (message on stderr), 1 anything else.
//
// Before a command runs, the command line itself answers --help (tarvolo-cli --help, help
// COMMAND, COMMAND --help: usage on standard output, exit 0) and --version.

#include <iosfwd>
#include <string>
#include <vector>

namespace tarvolo::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Runs one command line (args without the program name); output to out, messages to err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "tarvolo-cli 0.1.0": the program and this build's version.
std::string VersionLine();

// Everything tarvolo-cli --help shows: every command with its options, and the exit statuses.
std::string ProgramHelp();

}  // namespace tarvolo::cli
