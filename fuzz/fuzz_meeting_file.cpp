// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a meeting file: the reader must not crash, a refused file must leave the running
// meeting exactly as it was, and an accepted one must read back the same once written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/meeting_file.h"
#include "files/meeting_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tarvolo::MeetingState before;
  tarvolo::MeetingState s = before;
  if (!tarvolo::ParseMeeting(bytes, s)) {
    if (!(s == before)) std::abort();
    return 0;
  }
  if (!tarvolo::IsSoundMeeting(s)) std::abort();
  // Texts may come back in another form (Windows-1252 bytes are held as UTF-8), but what is
  // written reads back as the same meeting.
  tarvolo::MeetingState again;
  if (!tarvolo::ParseMeeting(tarvolo::SerializeMeeting(s), again) || !(again == s)) std::abort();
  return 0;
}
