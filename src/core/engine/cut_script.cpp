// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/cut_script.h"

#include <utility>

#include "engine/line_fields.h"
#include "text/encoding.h"

namespace tarvolo {
namespace {

constexpr size_t kTitleLength = 20;

std::string_view From(std::string_view text, size_t i) {
  return i < text.size() ? text.substr(i) : std::string_view();
}

}  // namespace

CutEntry CutScript::CutEntryText(std::string_view entry) {
  CutEntry cut;
  cut.text = entry;
  for (size_t i = 0; i < cut.upper.size(); ++i)
    cut.upper[i] = i < entry.size() ? UpperAscii(entry[i]) : '\0';
  for (size_t i = 0; i < cut.numberFrom.size(); ++i)
    cut.numberFrom[i] = ReadLineNumber(From(entry, i));
  LineFields numbers(From(entry, 1), '.');
  cut.place = ReadLineNumber(numbers.Next());
  cut.heat = ReadLineNumber(numbers.Next());
  return cut;
}

// A word holding a ":" (a heat line's title) or longer than the longest directive never names
// one, so heat lines are told apart after their title instead of after their whole line.
bool CutScript::MayBeDirective(std::string_view line) {
  constexpr size_t kLongestWord = 15;  // RANKRIDERSCORES
  size_t letters = 0, spaces = 0;
  for (const char c : line) {
    if (c == '-') return true;
    if (c == ':') return false;
    if (c == ' ') {
      ++spaces;
      continue;
    }
    if (letters > 0) letters += spaces;  // spaces inside the word count, trailing ones do not
    spaces = 0;
    if (++letters > kLongestWord) return false;
  }
  return true;
}

CutLine CutScript::Cut(std::string_view line) {
  CutLine cut;
  cut.mayBeDirective = MayBeDirective(line);
  LineFields parts(line, ':');
  const std::string_view title = parts.Next();
  const std::string_view list = parts.Next();
  cut.heat = !list.empty();
  if (!cut.heat) return cut;
  if (!title.empty() && ReadLineNumber(title) == 0) {
    cut.titled = true;
    cut.title =
        CharCount(title) > kTitleLength ? FirstChars(title, kTitleLength) : std::string(title);
  }
  LineFields entries(list, ',');
  for (int i = 1; i <= kMaxSlots; ++i)
    if (const std::string_view entry = entries.Next(); !entry.empty())
      cut.entries[static_cast<size_t>(cut.entryCount++)] = CutEntryText(entry);
  return cut;
}

WalkedScript::WalkedScript(std::vector<std::string> text) : text_(std::move(text)) {
  lines_.reserve(text_.size());
  for (const std::string& line : text_) lines_.push_back(CutScript::Cut(line));
}

std::shared_ptr<const WalkedScript> WalkedScript::Of(std::vector<std::string> text) {
  return std::make_shared<const WalkedScript>(std::move(text));
}

const WalkedScript& CutScript::For(const std::vector<std::string>& script) {
  if (!walked_ || walked_->Text() != script) walked_ = WalkedScript::Of(script);
  return *walked_;
}

}  // namespace tarvolo
