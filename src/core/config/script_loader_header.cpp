// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string_view>

#include "config/script_diagnostics.h"
#include "config/script_loader_passes.h"
#include "text/checked.h"
#include "text/encoding.h"
#include "text/number_mask.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {

namespace {

// Reads a script's header lines into the competition rules and warns about what it ignores or
// changes. Each stored line is split at its first "=" and its keyword looked up; known keywords go
// to one reader, which writes the state, the map of rule sources and the warnings. A table drives
// the keywords that set plain numbers, while special races, group titles and programme marks have
// readers of their own. Lines are taken in script order, so when two of them store the same rule,
// the later value holds.
constexpr size_t kSpclRaceTitleChars = 18;
constexpr size_t kGroupTitleChars = 32;
constexpr size_t kMarkChars = 2;
constexpr int kMarkCodes = 17;

// A numeric rule of the header: its state name and where it lives.
struct Target {
  const char* name;
  int16_t MeetingState::*field;
};

// Keywords whose values are numbers only: one target, or two split at a comma.
struct NumericKeyword {
  const char* keyword;
  Target first;
  Target second;  // name nullptr: a single value, read from the whole text after "="
};

// ProgGroups is the second target of both NUMTEAMS and NUMGROUPS, so the later line decides it.
// After NUMTEAMS=4,2 a line NUMGROUPS=3 stores 0 there, since its missing second value is empty,
// and validation then puts the number of groups in its place.
constexpr std::array<NumericKeyword, 13> kNumericKeywords = {{
    {"NUMTEAMS", {"NumTeams", &MeetingState::NumTeams}, {"ProgGroups", &MeetingState::ProgGroups}},
    {"NUMGROUPS",
     {"NumGroups", &MeetingState::NumGroups},
     {"ProgGroups", &MeetingState::ProgGroups}},
    {"NUMRIDERS", {"NumRiders", &MeetingState::NumRiders}, {nullptr, nullptr}},
    {"RESERVES",
     {"NumReserves", &MeetingState::NumReserves},
     {"ResPlacings", &MeetingState::ResPlacings}},
    {"MAXRIDES",
     {"MaxRides", &MeetingState::MaxRides},
     {"ResMaxRides", &MeetingState::ResMaxRides}},
    {"MINRIDES", {"MinRides", &MeetingState::MinRides}, {nullptr, nullptr}},
    {"RUNOFFS", {"Runoffs", &MeetingState::Runoffs}, {nullptr, nullptr}},
    {"RESUSE", {"ResUse", &MeetingState::ResUse}, {nullptr, nullptr}},
    {"BONUSPTS", {"BonusPts", &MeetingState::BonusPts}, {nullptr, nullptr}},
    {"TACSUBUSE", {"TacSubUse", &MeetingState::TacSubUse}, {"TacSubPts", &MeetingState::TacSubPts}},
    {"RDRREPUSE",
     {"RdrRepUse", &MeetingState::RdrRepUse},
     {"RRExtraSlot", &MeetingState::RRExtraSlot}},
    {"MAXAVERAGE", {"MaxAverage", &MeetingState::MaxAverage}, {nullptr, nullptr}},
    {"TEAMRECTYPE", {"TeamRecType", &MeetingState::TeamRecType}, {nullptr, nullptr}},
}};

constexpr std::array<std::string_view, 3> kTextKeywords = {"SPCLRACES", "GROUPTITLE",
                                                           "PROGMARKING"};

// The match is exact, so the keyword must already be in upper case. The pointer refers to the
// constant table and stays valid.
const NumericKeyword* FindNumericKeyword(std::string_view keyword) {
  for (const auto& k : kNumericKeywords) {
    if (keyword == k.keyword) return &k;
  }
  return nullptr;
}

bool IsKnownKeyword(std::string_view keyword) {
  if (FindNumericKeyword(keyword)) return true;
  for (std::string_view k : kTextKeywords) {
    if (keyword == k) return true;
  }
  return false;
}

// One header line split into keyword and values, with what the split left over.
struct HeaderLine {
  int fileLine = 0;
  std::string keyword;  // upper case
  std::string values;   // text between the first and a second "="
  std::string afterSecondEquals;
  bool hasEquals = false;
};

// Fields count from 1, and the split leaves in rest what it did not use. For "reserves=2,1=x" the
// keyword is RESERVES, the values are "2,1" and the text after the second "=" is "x".
HeaderLine SplitHeaderLine(const ScriptLine& line) {
  HeaderLine h;
  h.fileLine = line.fileLine;
  h.hasEquals = line.text.find('=') != std::string::npos;
  std::string rest = line.text;
  std::vector<std::string> fields;
  SplitFields(rest, "=", fields, 2);
  h.keyword = UpperCase(fields[1]);
  h.values = fields[2];
  h.afterSecondEquals = TrimSpaces(rest);
  return h;
}

// One reader serves the whole script. It holds references only, so the state, sources and warnings
// must outlive it.
class HeaderReader {
 public:
  HeaderReader(MeetingState& s, HeaderSources& sources, std::vector<ScriptWarning>& warnings)
      : s_(s), sources_(sources), warnings_(warnings) {}

  void Read(const HeaderLine& h) {
    // Set before anything else, since warnings, failures and noted sources all take their line
    // number from here.
    line_ = h.fileLine;
    if (!h.hasEquals) {
      Warn("\"" + h.keyword + "\" has no \"=\" but is read as the header keyword " + h.keyword +
           " with no values");
    }
    if (!h.afterSecondEquals.empty()) {
      Warn("the text after a second \"=\" is ignored: " + Quoted(h.afterSecondEquals));
    }
    if (h.keyword == "SPCLRACES") {
      ReadSpecialRaces(h.values);
    } else if (h.keyword == "GROUPTITLE") {
      ReadGroupTitle(h.values);
    } else if (h.keyword == "PROGMARKING") {
      ReadProgMarking(h.values);
    } else {
      // The lookup is not tested for null: callers must pass only lines whose keyword
      // IsKnownKeyword accepts.
      ReadNumeric(*FindNumericKeyword(h.keyword), h.values);
    }
  }

 private:
  void Warn(const std::string& message) { warnings_.push_back({line_, message}); }

  // A number of the header: the leading number of the text, rounded halves to even.
  int16_t Number(const std::string& text, const char* name) {
    // The length of the numeric part separates two warnings: "abc" has none and reads as 0, while
    // "3 riders" reads as 3 with "riders" reported as ignored. Empty text gives neither.
    const size_t used = NumberTextLength(text);
    const std::string rest = TrimSpaces(std::string_view(text).substr(used));
    int16_t value;
    try {
      value = ReadInt16(text);
    } catch (const OverflowError&) {
      // A number out of range ends the load instead of being clipped. The exception is changed
      // here because OverflowError does not carry the script line.
      throw ScriptLoadFailure{
          line_, std::string(name) + ": " + Quoted(text) + " does not fit a 16-bit number"};
    }
    if (used == 0 && !text.empty()) {
      Warn(std::string(name) + ": " + Quoted(text) + " is not a number and reads as 0");
    } else if (!rest.empty()) {
      Warn(std::string(name) + ": " + Quoted(text) + " reads as " + IntText(value) + "; the rest " +
           Quoted(rest) + " is ignored");
    }
    return value;
  }

  // A value is "given" when its text is not empty; an empty one reads 0 and leaves the rule to
  // the validation's default.
  void Store(const Target& target, const std::string& text) {
    s_.*target.field = Number(text, target.name);
    if (text.empty()) {
      // An empty value also drops the line noted by an earlier keyword, so validation does not
      // blame that line for a 0 it did not give.
      sources_.erase(target.name);
    } else {
      sources_[target.name] = line_;
    }
  }

  // Splits values at commas into count fields, warning about what is left over.
  std::vector<std::string> Values(std::string values, int count) {
    std::vector<std::string> fields;
    SplitFields(values, ",", fields, count);
    const std::string rest = TrimSpaces(values);
    if (!rest.empty()) Warn("values after the " + Ordinal(count) + " are ignored: " + Quoted(rest));
    return fields;
  }

  static std::string Ordinal(int n) {
    switch (n) {
      case 1:
        return "first";
      case 2:
        return "second";
      default:
        return IntText(n) + "th";
    }
  }

  std::string Cut(const std::string& text, size_t chars, const char* what) {
    // The limit is inclusive and measured by CharCount, not by size(): a mark of exactly two
    // characters passes uncut and without a warning.
    if (CharCount(text) <= chars) return text;
    const std::string cut = FirstChars(text, chars);
    Warn(std::string(what) + " " + Quoted(text) + " is cut to " +
         IntText(static_cast<long long>(chars)) + " characters: " + Quoted(cut));
    return cut;
  }

  void ReadNumeric(const NumericKeyword& k, const std::string& values) {
    if (k.second.name == nullptr) {
      Store(k.first, values);
      return;
    }
    // Both targets are stored even when the line has one value: RESERVES=2 sets NumReserves to 2
    // and ResPlacings to 0.
    const std::vector<std::string> v = Values(values, 2);
    Store(k.first, v[1]);
    Store(k.second, v[2]);
  }

  void ReadSpecialRaces(const std::string& values) {
    const std::vector<std::string> v = Values(values, 2);
    Store({"SpclRaces", &MeetingState::SpclRaces}, v[1]);
    s_.SpclRaceTitle = Cut(v[2], kSpclRaceTitleChars, "SpclRaceTitle");
  }

  void ReadGroupTitle(const std::string& values) {
    const std::vector<std::string> v = Values(values, 2);
    // A missing letter ends the load, while a wrong one below only costs the line. The test also
    // protects the read of v[1][0].
    if (v[1].empty()) throw ScriptLoadFailure{line_, "GROUPTITLE without a group letter"};
    const char letter = v[1][0];
    if (letter < 'A' || letter > 'I') {
      const bool lower = letter >= 'a' && letter <= 'i';
      Warn("GROUPTITLE for " + Quoted(v[1]) + " is ignored: the group letter must be " +
           (lower ? "upper case (" + std::string(1, static_cast<char>(letter - 'a' + 'A')) + ")"
                  : std::string("one of A to I")));
      return;
    }
    if (v[1].size() > 1) {
      Warn("GROUPTITLE: only the first character of " + Quoted(v[1]) + " is read, as group " +
           std::string(1, letter));
    }
    // Groups count from 1, so C gives 2 + 1 = 3. The source is noted as "GroupTitle(3)", the exact
    // text validation looks up to report titles of groups the meeting lacks.
    const int k = letter - 'A' + 1;
    s_.GroupTitle[k] = UpperCase(Cut(v[2], kGroupTitleChars, "GroupTitle"));
    sources_["GroupTitle(" + IntText(k) + ")"] = line_;
  }

  void ReadProgMarking(const std::string& values) {
    const std::vector<std::string> v = Values(values, kMarkCodes + 1);
    for (int i = 1; i <= kMarkCodes; ++i) {
      // Marks left out are stored as empty strings, which FillProgMarking later replaces with the
      // defaults.
      s_.ProgMarking[i] = Cut(v[i], kMarkChars, ("ProgMarking(" + IntText(i) + ")").c_str());
    }
    const std::string& t = v[kMarkCodes + 1];
    // Read as a fraction rather than through Number, whose rounding would turn 0.4 into a valid 0.
    // Here 0.4 gets a warning and TmScoring keeps its value.
    const double scoring = ReadNumber(t);
    if (scoring == 0.0 || scoring == 1.0) {
      s_.TmScoring = static_cast<int16_t>(scoring);
      if (t.empty()) Warn("PROGMARKING has no 18th value (team scoring): TmScoring is set to 0");
    } else {
      Warn("PROGMARKING: the 18th value " + Quoted(t) + " is not 0 or 1: TmScoring stays " +
           IntText(s_.TmScoring));
    }
  }

  MeetingState& s_;
  HeaderSources& sources_;
  std::vector<ScriptWarning>& warnings_;
  int line_ = 0;
};

}  // namespace

// The file line plays no part in the lookup, so 0 will do. A known keyword counts even without
// "=".
bool IsHeaderKeywordLine(const std::string& line) {
  return IsKnownKeyword(SplitHeaderLine({0, line}).keyword);
}

void ReadHeaderKeywords(MeetingState& s, const std::vector<ScriptLine>& lines, int nameLine,
                        HeaderSources& sources, std::vector<ScriptWarning>& warnings) {
  HeaderReader reader(s, sources, warnings);
  std::map<std::string, int> seen;  // keyword (GROUPTITLE with its letter) -> file line
  for (const ScriptLine& line : lines) {
    const HeaderLine h = SplitHeaderLine(line);
    if (!IsKnownKeyword(h.keyword)) {
      // Programme lines come through this loop too, so a line without "=" is passed over silently.
      // The name line may contain "=" and is exempt; with no name line nameLine is 0, which
      // matches no file line, as those start at 1.
      if (h.hasEquals && line.fileLine != nameLine) {
        std::vector<std::string_view> known;
        for (const auto& k : kNumericKeywords) known.push_back(k.keyword);
        known.insert(known.end(), kTextKeywords.begin(), kTextKeywords.end());
        const std::string like = ClosestName(h.keyword, known);
        warnings.push_back(
            {line.fileLine, "unknown header keyword " + Quoted(h.keyword) +
                                (like.empty() ? "" : " (did you mean " + like + "?)") +
                                ": the line is ignored"});
      }
      continue;
    }
    std::string key = h.keyword;
    if (key == "GROUPTITLE") {
      key.push_back(' ');
      // The letter makes titles of groups A and B separate entries, so only a second title for the
      // same letter is reported as repeated.
      key.append(TrimSpaces(h.values).substr(0, 1));
    }
    if (const auto it = seen.find(key); it != seen.end()) {
      warnings.push_back({line.fileLine, key + " was already given on line " + IntText(it->second) +
                                             ": this line's values are used"});
    }
    // Updated on each repeat, so a third occurrence names the second one's line, whose values were
    // in force.
    seen[key] = line.fileLine;
    reader.Read(h);
  }
}

}  // namespace tarvolo
