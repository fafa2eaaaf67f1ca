// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <ostream>

#include "cli/cli.h"

namespace tarvolo::cli {

FileOutcome ReadInputFile(const std::string& path, std::string& bytes) {
  if (path != kStandardInput) return ReadWholeFile(path, bytes);
  std::string contents;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileOutcome::Failed(std::string("Cannot read standard input: ") +
                                 std::strerror(errno));
    }
    if (contents.size() + static_cast<size_t>(got) > kLargestFileBytes) {
      return FileOutcome::Failed("Standard input is too large for a Tarvolo file (more than " +
                                 std::to_string(kLargestFileBytes >> 20) + " MB).");
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
  bytes.swap(contents);
  return FileOutcome::Ok();
}

std::string InputName(const std::string& path) {
  return path == kStandardInput ? "standard input" : path;
}

bool DescriptorOutput::Drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t wrote = write(fd_, next, static_cast<size_t>(pptr() - next));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error_ = wrote < 0 ? errno : EIO;
      break;
    }
    next += wrote;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

int RunOnStandardStreams(const std::vector<std::string>& args) {
  std::signal(SIGPIPE, SIG_IGN);
  DescriptorOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  const int status = Run(args, out, std::cerr);
  out.flush();
  if (output.Error() == 0) return status;
  std::cerr << "tarvolo-cli: cannot write standard output: " << std::strerror(output.Error())
            << "\n";
  return status == kExitOk ? kExitFailure : status;
}

}  // namespace tarvolo::cli
