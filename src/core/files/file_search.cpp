// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_search.h"

#include <filesystem>
#include <system_error>

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

// Joins a bare name to each folder in turn and tests the result on the disk; an empty name, ".",
// ".." or one with a slash skips the search.
bool IsBareName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  // The error_code overload turns a failed lookup into false instead of an exception.
  return fs::is_regular_file(path, ignored);
}

}  // namespace

std::string FindNamedFile(const std::string& name, const std::vector<std::string>& folders) {
  if (!IsBareName(name) || folders.empty()) return name;
  for (const std::string& folder : folders) {
    const fs::path candidate = fs::path(folder) / name;
    if (IsFile(candidate)) return candidate.string();
  }
  return (fs::path(folders.front()) / name).string();
}

}  // namespace tarvolo
