#include "app/results_file.h"

#include "app/atomic_write.h"

namespace tarvolo {

bool SaveResultsFile(const std::string& path, const std::string& report, bool append,
                     std::string& error) {
  std::string contents;
  if (append) {
    const FileOutcome read = ReadWholeFile(path, contents);
    if (read.status == FileOutcome::Status::Failed) {
      error = read.reason;
      return false;
    }
  }
  contents += report;
  contents += "\r\n\r\n";
  const FileOutcome written = WriteFileAtomically(path, contents);
  if (!written) error = written.reason;
  return written.ok();
}

}  // namespace tarvolo
