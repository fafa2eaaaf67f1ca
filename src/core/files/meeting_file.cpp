// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/meeting_file.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "files/meeting_file_bytes.h"
#include "files/meeting_file_check.h"
#include "files/meeting_file_items.h"
#include "text/encoding.h"

namespace tarvolo {
namespace {

constexpr size_t kLongestText = 0xFFFF;

class ItemWriter {
 public:
  void Head(const MeetingState& s) {
    if (s.Script.size() > static_cast<size_t>(INT16_MAX) + 1)
      throw std::length_error("The meeting's script has too many lines for a meeting file.");
    // No script at all is written as a script of the spare line 0 alone.
    const int16_t lastLine = s.Script.empty() ? 0 : static_cast<int16_t>(s.Script.size() - 1);
    out_.Int16(lastLine);
    out_.Int16(s.MaxRides);
    if (s.Script.empty()) Item(std::string());
    for (const std::string& line : s.Script) Item(line);
  }
  void Item(int16_t value) { out_.Int16(value); }
  void Item(float value) { out_.Float(value); }
  void Item(const std::string& text) {
    const std::string raw = EncodeOutsideText(text);
    if (raw.size() > kLongestText)
      throw std::length_error("A text of the meeting is too long for a meeting file.");
    out_.String(raw);
  }
  // Exactly MaxRides + 2 columns; a column the table does not have is written as 0.
  void Rides(const RideTable& table, int16_t maxRides) {
    for (int ride = 0; ride <= maxRides + 1; ++ride)
      for (int rider = 0; rider < RideTable::kRiders; ++rider) out_.Int16(table.At(rider, ride));
  }
  std::string Take() { return out_.Take(); }

 private:
  ByteWriter out_;
};

struct RefusedFile {};

class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : in_(bytes) {}

  void Head(MeetingState& s) {
    const int16_t lastLine = in_.Int16();
    s.MaxRides = in_.Int16();
    if (lastLine < 0 || s.MaxRides < 0 || s.MaxRides > kMaxRideColumns) throw RefusedFile();
    // Every line takes at least its two length bytes: a count the file cannot back is refused
    // before anything is allocated for it.
    if (in_.Remaining() / 2 < static_cast<size_t>(lastLine) + 1) throw RefusedFile();
    s.Script.assign(static_cast<size_t>(lastLine) + 1, std::string());
    for (std::string& line : s.Script) Item(line);
  }
  void Item(int16_t& value) { value = in_.Int16(); }
  void Item(float& value) { value = in_.Float(); }
  // Each text on its own: UTF-8 when its bytes are valid UTF-8, else Windows-1252. (Unlike a
  // whole file, a text keeps a leading byte-order mark: it is part of the name.)
  void Item(std::string& text) {
    const std::string_view raw = in_.String();
    text = IsValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw);
  }
  void Rides(RideTable& table, int16_t maxRides) {
    table.Create(maxRides + 2);
    for (int ride = 0; ride <= maxRides + 1; ++ride)
      for (int rider = 0; rider < RideTable::kRiders; ++rider) table(rider, ride) = in_.Int16();
  }
  bool AtEnd() const { return in_.Remaining() == 0; }

 private:
  ByteReader in_;
};

// The characters of UTF-8 text, one string each.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> chars;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80 && !chars.empty())
      chars.back().push_back(static_cast<char>(c));
    else
      chars.emplace_back(1, static_cast<char>(c));
  }
  return chars;
}

bool CanStandInFileName(const std::string& character) {
  if (character.size() > 1) return true;
  const char c = character[0];
  return static_cast<unsigned char>(c) >= 0x20 &&
         std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos;
}

}  // namespace

std::string ProposedSuspendFileName(std::string_view mtgDate) {
  const std::vector<std::string> chars = Characters(mtgDate);
  const size_t count = chars.size();
  std::vector<size_t> picked;
  for (size_t i = 0; i < std::min<size_t>(2, count); ++i) picked.push_back(i);  // first two
  for (size_t i = 3; i < std::min<size_t>(5, count); ++i) picked.push_back(i);  // 4th and 5th
  for (size_t i = count - std::min<size_t>(2, count); i < count; ++i) picked.push_back(i);
  std::string name;
  for (size_t i : picked)
    if (CanStandInFileName(chars[i])) name += chars[i];
  return name + ".mtg";
}

std::string SerializeMeeting(const MeetingState& s) {
  ItemWriter writer;
  VisitMeetingItems(writer, s);
  return writer.Take();
}

bool ReadMeetingItems(std::string_view bytes, MeetingState& s) {
  try {
    ItemReader reader(bytes);
    VisitMeetingItems(reader, s);
    return reader.AtEnd();
  } catch (const TruncatedFile&) {
    return false;
  } catch (const RefusedFile&) {
    return false;
  }
}

FileOutcome ParseMeeting(std::string_view bytes, MeetingState& target) {
  MeetingState fresh = target;  // keeps what the file does not hold
  if (!ReadMeetingItems(bytes, fresh) || !IsSoundMeeting(fresh))
    return FileOutcome::Failed(kNotAMeetingFile);
  fresh.RdrRepUse = RecoverRdrRepUse(fresh);
  target = std::move(fresh);
  return FileOutcome::Ok();
}

FileOutcome SuspendMeeting(const MeetingState& s, const std::string& path) {
  std::string bytes;
  try {
    bytes = SerializeMeeting(s);
  } catch (const std::length_error& e) {
    return FileOutcome::Failed(e.what());
  }
  return WriteFileAtomically(path, bytes);
}

FileOutcome ResumeMeeting(MeetingState& s, const std::string& path) {
  s.StartupAction = 0;
  std::string bytes;
  FileOutcome read = ReadWholeFile(path, bytes);
  if (!read) return read;
  return ParseMeeting(bytes, s);
}

FileOutcome ResumeMeeting(Engine& engine, const std::string& path) {
  FileOutcome outcome = ResumeMeeting(engine.State(), path);
  if (outcome) engine.ShowResults();
  return outcome;
}

}  // namespace tarvolo
