// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A season kept in one SQLite file (.tsn). The file is made whole or not at all; each raced
// fixture is added in one transaction (its result, meeting, report and riders' lines together),
// so a crash, a kill or a full disk loses at most the fixture being written. A store opened for
// writing holds the file's lock until it is closed: a second program gets "in use" and changes
// nothing. A file that is not a season, or of a newer layout, is refused before anything is
// written to it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "season/season.h"

namespace tarvolo::platform {

class SqliteDatabase;

enum class SeasonFileProblem {
  None,
  NotFound,     // no file at the path
  Exists,       // a new season would replace a file that is there
  NotASeason,   // not an SQLite file, or one of another program
  NewerLayout,  // made by a newer version of the program
  Damaged,      // a season file whose contents do not hang together
  InUse,        // another program has the season open for writing
  Failed,       // the disk refused (full, read-only, no permission ...)
};

class SeasonStore {
 public:
  enum class Access { Read, Write };

  struct Opened {
    std::unique_ptr<SeasonStore> store;  // null when the file was refused
    SeasonFileProblem problem = SeasonFileProblem::None;
    std::string message;  // names the file and says why, when refused
  };

  // Writes a new season file at path with season (its set-up, squads and fixtures, and any raced
  // fixtures) and keeps it open for writing. A file already at path is left alone (Exists).
  static Opened Create(const std::string& path, const season::SeasonState& season);

  // Opens the season at path. Write keeps the file locked until the store is destroyed; Read
  // loads the season and keeps no lock.
  static Opened Open(const std::string& path, Access access);

  ~SeasonStore();
  SeasonStore(const SeasonStore&) = delete;
  SeasonStore& operator=(const SeasonStore&) = delete;

  const season::SeasonState& Season() const { return season_; }
  const std::string& Path() const { return path_; }

  // Adds a raced fixture to the file in one transaction, then to Season(). Throws
  // std::runtime_error (with the file's name) when the fixture is not one of the season's
  // unraced fixtures or the write fails; the file and Season() are then as they were.
  void Record(const season::RacedFixture& raced);

  // Called after each row written inside Record's transaction, before it commits (tests end
  // the program there to show that a fixture half written is not kept).
  void SetRowWrittenHook(std::function<void()> hook) { rowWritten_ = std::move(hook); }

 private:
  SeasonStore(std::string path, std::unique_ptr<SqliteDatabase> db, season::SeasonState season);

  std::string path_;
  std::unique_ptr<SqliteDatabase> db_;
  season::SeasonState season_;
  std::function<void()> rowWritten_;
};

// The message a refused open gives, naming the file.
std::string SeasonFileMessage(SeasonFileProblem problem, const std::string& path,
                              const std::string& detail = {});

}  // namespace tarvolo::platform
