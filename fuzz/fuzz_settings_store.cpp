// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file (registry.ini): opening the store must not crash, a file the
// store cannot read is put aside rather than mended, the settings read from it must be sound,
// and what the store writes back must read back as the same settings.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "expect.h"
#include "platform/settings_store.h"
#include "settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One folder for the whole run, in memory when the system has a memory file system.
  static QTemporaryDir folder(QDir("/dev/shm").exists()
                                  ? "/dev/shm/tarvolo-fuzz-XXXXXX"
                                  : QDir::tempPath() + "/tarvolo-fuzz-XXXXXX");
  const QString path = folder.path() + "/registry.ini";
  QFile::remove(path);
  QFile::remove(path + ".bad");
  {
    QFile file(path);
    FUZZ_EXPECT(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  tarvolo::platform::IniSettingsStore store(path);
  const tarvolo::MeetingState first = tarvolo::fuzz::CheckSettings(store);
  if (!QFile::exists(path)) {
    // Put aside whole, byte for byte.
    QFile aside(path + ".bad");
    FUZZ_EXPECT(aside.open(QIODevice::ReadOnly));
    FUZZ_EXPECT(aside.readAll() ==
                QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  }
  // Saved through the file and opened again, the settings are what the same save into memory
  // reads back as: the file keeps every text exactly.
  tarvolo::MeetingState read;
  const tarvolo::LoadedSettings loaded =
      tarvolo::LoadSettings(store, read, tarvolo::fuzz::kScreen, ".");
  FUZZ_EXPECT(read == first);
  store.Batch([&](tarvolo::SettingsStore& s) {
    tarvolo::SaveSettings(s, read, loaded.Competitions, loaded.Placement.WindowState);
  });
  tarvolo::platform::IniSettingsStore reopened(path);
  tarvolo::MeetingState again, expected;
  const tarvolo::LoadedSettings back =
      tarvolo::LoadSettings(reopened, again, tarvolo::fuzz::kScreen, ".");
  const tarvolo::LoadedSettings inMemory = tarvolo::fuzz::SavedAndRead(read, loaded, expected);
  FUZZ_EXPECT(again == expected);
  FUZZ_EXPECT(back.Competitions == inMemory.Competitions && back.Placement == inMemory.Placement);
  return 0;
}
