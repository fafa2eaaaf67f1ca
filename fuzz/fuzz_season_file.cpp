// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a season file: opening must not crash; a file that is refused is left byte for
// byte as it was; a season that opens hangs together (every team in the table, every result
// counted on both sides) and opens again, for writing, as the same season.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "expect.h"
#include "platform/season_store.h"
#include "season/season.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tarvolo::platform::SeasonStore;
  static QTemporaryDir folder(QDir("/dev/shm").exists()
                                  ? "/dev/shm/tarvolo-fuzz-XXXXXX"
                                  : QDir::tempPath() + "/tarvolo-fuzz-XXXXXX");
  const QString path = folder.path() + "/season.tsn";
  QFile::remove(path);
  QFile::remove(path + "-journal");
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(path);
    FUZZ_EXPECT(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  const SeasonStore::Opened opened =
      SeasonStore::Open(path.toStdString(), SeasonStore::Access::Read);
  if (opened.store == nullptr) {
    FUZZ_EXPECT(!opened.message.empty());
    FUZZ_EXPECT(FileBytes(path) == bytes);
    return 0;
  }
  const tarvolo::season::SeasonState& season = opened.store->Season();
  const std::vector<tarvolo::season::TableRow> table = tarvolo::season::LeagueTable(season);
  FUZZ_EXPECT(table.size() == season.setup.teams.size());
  int pointsFor = 0, pointsAgainst = 0;
  for (const tarvolo::season::TableRow& row : table) {
    FUZZ_EXPECT(row.played == row.won + row.drawn + row.lost);
    pointsFor += row.pointsFor;
    pointsAgainst += row.pointsAgainst;
  }
  FUZZ_EXPECT(pointsFor == pointsAgainst);
  tarvolo::season::RiderSeasons(season);
  tarvolo::season::SeasonTeamDatabase(season);
  const int next = tarvolo::season::NextFixture(season);
  FUZZ_EXPECT(next >= 0 && next <= static_cast<int>(season.fixtures.size()));
  const SeasonStore::Opened again =
      SeasonStore::Open(path.toStdString(), SeasonStore::Access::Write);
  FUZZ_EXPECT(again.store != nullptr);
  FUZZ_EXPECT(again.store->Season().raced == season.raced);
  FUZZ_EXPECT(again.store->Season().fixtures == season.fixtures);
  return 0;
}
