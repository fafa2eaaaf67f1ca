// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/results_file.h"

#include "files/atomic_write.h"

namespace tarvolo {

// Adds two line ends to the report and passes it to the atomic append or write; error is set just
// on failure, so test the result.
bool SaveResultsFile(const std::string& path, const std::string& report, bool append,
                     std::string& error) {
  const std::string text = report + "\r\n\r\n";
  const FileOutcome written =
      append ? AppendFileAtomically(path, text) : WriteFileAtomically(path, text);
  if (!written) error = written.reason;
  return written.ok();
}

}  // namespace tarvolo
