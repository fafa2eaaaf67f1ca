// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script's lines as the interpreter reads them, cut up once for a script instead of once a
// run: for every line whether its word may be a directive's and, for a heat line, its title and
// its entries. A meeting only reads its script, so the cut-up lines serve every meeting of the
// same script; they are cut again as soon as the script differs in any character.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meeting_state.h"

namespace tarvolo {

// One entry of a heat line with what StageEntry reads from its text: its first three characters
// in upper case ('\0' beyond its end) and the numbers that start at each of its first four
// characters, and the two numbers of a "place.heat" entry.
struct CutEntry {
  std::string_view text;
  std::array<char, 3> upper{};
  std::array<double, 4> numberFrom{};  // the number read from character k on
  double place = 0, heat = 0;          // "Sp.h" and "Tp.h"
};

struct CutLine {
  bool mayBeDirective = false;  // the word before "-" could name a directive
  bool heat = false;            // a title, a colon and a non-empty entry list
  bool titled = false;          // the title is text, not a heat number
  std::string title;            // the heat's title as shown (at most 20 characters)
  int entryCount = 0;
  std::array<CutEntry, kMaxSlots> entries{};  // the non-empty ones of the first eight
};

// A script's text and its lines cut up. Never changed once made, so any number of engines (one
// a thread, in a prediction) may walk one at the same time.
class WalkedScript {
 public:
  static std::shared_ptr<const WalkedScript> Of(std::vector<std::string> text);

  const std::vector<std::string>& Text() const { return text_; }
  const std::vector<CutLine>& Lines() const { return lines_; }

  explicit WalkedScript(std::vector<std::string> text);
  WalkedScript(const WalkedScript&) = delete;  // the cut lines point into the text
  WalkedScript& operator=(const WalkedScript&) = delete;

 private:
  std::vector<std::string> text_;
  std::vector<CutLine> lines_;
};

class CutScript {
 public:
  // The script walked, cut again only when it differs from the script last cut.
  const WalkedScript& For(const std::vector<std::string>& script);

  // The same tests, for a single line.
  static bool MayBeDirective(std::string_view line);
  static CutLine Cut(std::string_view line);
  static CutEntry CutEntryText(std::string_view entry);

 private:
  std::shared_ptr<const WalkedScript> walked_;
};

}  // namespace tarvolo
