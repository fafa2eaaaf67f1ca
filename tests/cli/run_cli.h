// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the real tarvolo-cli for the end-to-end tests of its commands, and the small files they
// need.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolo::test {

struct CliRun {
  int exitCode = -1;
  std::string out, err;
};

// A fresh path in the temporary folder, unique to this test process; whatever it names is
// removed when the process ends.
inline std::filesystem::path TempPath(const std::string& name) {
  struct Created {
    std::vector<std::filesystem::path> paths;
    ~Created() {
      std::error_code ignored;
      for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
    }
  };
  static Created created;
  static std::atomic<int> counter{0};
  created.paths.push_back(
      std::filesystem::temp_directory_path() /
      ("tarvolo_run_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" + name));
  return created.paths.back();
}

inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a shell command: its exit status, standard output and standard error.
inline CliRun RunShell(const std::string& command) {
  const std::filesystem::path errFile = TempPath("stderr.txt");
  CliRun run;
  FILE* pipe = popen((command + " 2>" + Quote(errFile.string())).c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) run.out.append(buf.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile, std::ios::binary);
  std::stringstream err;
  err << in.rdbuf();
  run.err = err.str();
  std::filesystem::remove(errFile);
  return run;
}

// Runs tarvolo-cli with the arguments (each quoted for the shell); environment is put before the
// command as it stands ("TARVOLO_CONFIG_DIR='...'"). The command runs in folder when one is given,
// else in the test's own working folder; its standard input is the file input when one is given.
inline CliRun RunCli(const std::vector<std::string>& args, const std::string& environment = "",
                     const std::string& folder = "", const std::string& input = "") {
  std::string command = folder.empty() ? std::string() : "cd " + Quote(folder) + " && ";
  command.append(environment);
  command.append(" ").append(TARVOLO_CLI_PATH);
  for (const std::string& arg : args) command.append(" ").append(Quote(arg));
  if (!input.empty()) command.append(" <").append(Quote(input));
  return RunShell(command);
}

// Runs the desktop program with one option, offscreen, its settings and user folders in a fresh
// temporary folder. A program that does not know the option takes it for a file name and opens
// its window; it is stopped after ten seconds (exit status 124).
inline CliRun RunDesktopOption(const std::filesystem::path& program, const std::string& option) {
  const std::filesystem::path home = TempPath("desktop_home");
  std::filesystem::create_directories(home);
  const std::string folder = Quote(home.string());
  return RunShell("QT_QPA_PLATFORM=offscreen TARVOLO_CONFIG_DIR=" + folder + " XDG_DATA_HOME=" +
                  folder + " XDG_STATE_HOME=" + folder + " XDG_CONFIG_HOME=" + folder +
                  " timeout 10 " + Quote(program.string()) + " " + Quote(option) + " </dev/null");
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string WriteTemp(const std::string& name, const std::string& text) {
  const std::filesystem::path path = TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

inline std::string ShippedScript(const std::string& name) {
  return std::string(TARVOLO_BIN_DIR) + "/Scripts/" + name;
}

// Runs a Python program on the text as its standard input: its output, or "exit N" when it
// fails (a json.load that throws, an assert).
inline std::string Python(const std::string& program, const std::string& input) {
  const std::string in = WriteTemp("python_in.txt", input);
  const std::string out = TempPath("python_out.txt").string();
  std::string command = "python3 -c ";
  command.append(Quote(program)).append(" <").append(Quote(in));
  command.append(" >").append(Quote(out)).append(" 2>&1");
  const int status = std::system(command.c_str());
  std::string result = ReadFile(out);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string failed = "exit ";
    failed.append(std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1)).append(": ");
    return failed.append(result);
  }
  return result;
}

// Every line of a report ends with CR LF.
inline bool AllLinesEndCrLf(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return !text.empty() && text.back() == '\n';
}

}  // namespace tarvolo::test
