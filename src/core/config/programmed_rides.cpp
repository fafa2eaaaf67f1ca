// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/script_diagnostics.h"
#include "config/script_loader_passes.h"
#include "text/encoding.h"
#include "text/split_fields.h"

namespace tarvolo {

void CountProgrammedRides(MeetingState& s) {
  constexpr int kEntriesPerHeat = 8;
  bool supportReached = false;
  std::vector<std::string> fields;
  for (size_t i = 1; i < s.Script.size(); ++i) {
    // Only the text before the first "-" is looked at.
    std::string line = s.Script[i];
    SplitFields(line, "-", fields, 2);
    if (UpperCase(fields[1]) == "SUPPORT") {
      supportReached = true;
      continue;
    }
    std::string word = fields[1];
    SplitFields(word, ":", fields, 2);
    if (fields[2].empty() || supportReached) continue;
    std::string entries = fields[2];
    SplitFields(entries, ",", fields, kEntriesPerHeat);
    for (int k = 1; k <= kEntriesPerHeat; ++k) {
      const int slot = MemberSlotOfEntry(fields[k], s);
      if (slot != 0) ++s.RiderProgRides[slot];
    }
  }
}

}  // namespace tarvolo
