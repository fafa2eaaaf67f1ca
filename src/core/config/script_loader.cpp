// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/script_loader.h"

#include <string>

#include "config/script_diagnostics.h"
#include "config/script_files.h"
#include "config/script_loader_passes.h"
#include "text/checked.h"
#include "text/encoding.h"

namespace tarvolo {

// Turns a script's bytes into a meeting's rules through a fixed run of passes: the text is decoded
// and cut into stored lines, the header keywords are read, the rules validated, the rides counted
// and the programme diagnosed. The passes work on one copy of the state and add to one list of
// warnings. Validation must follow the header pass, because it corrects the values stored there
// and uses the line numbers noted with them.
LoadResult LoadCompetition(MeetingState& s, const std::string& path) {
  const std::optional<std::string> bytes = ReadScriptBytes(path);
  // A file that cannot be opened fails like an empty one.
  return LoadCompetitionText(s, bytes ? std::string_view(*bytes) : std::string_view());
}

LoadResult LoadCompetitionText(MeetingState& s, std::string_view fileBytes) {
  LoadResult result;
  const auto fail = [&](int line, const std::string& reason) {
    // Clears the caller's own Script, not the copy's. Warnings gathered before the failure stay in
    // the result, with the reason added last.
    s.Script.assign(1, std::string());
    result.ok = false;
    result.message = kConfigurationFileNotFound;
    if (!reason.empty()) result.warnings.push_back({line, reason});
    return result;
  };

  if (fileBytes.empty()) return fail(0, "");
  const std::vector<ScriptLine> lines = StoredScriptLines(DecodeOutsideText(fileBytes));
  const int nameIndex = NameLineIndex(lines);
  const int nameFileLine = nameIndex < 0 ? 0 : lines[static_cast<size_t>(nameIndex)].fileLine;

  // Everything is read into a copy: a failure leaves the caller's state as it was.
  MeetingState next = s;
  // Index 0 holds an empty string, so the first stored line is Script[1], where ScriptPos starts.
  next.Script.assign(1, std::string());
  for (const ScriptLine& line : lines) next.Script.push_back(line.text);
  HeaderSources sources;
  try {
    ReadHeaderKeywords(next, lines, nameFileLine, sources, result.warnings);
    ValidateCompetitionRules(next, sources, result.warnings);
    CountProgrammedRides(next);
  } catch (const ScriptLoadFailure& failure) {
    return fail(failure.line, failure.reason);
  } catch (const OverflowError& overflow) {
    return fail(0, overflow.what());
  }
  DiagnoseProgramme(next, lines, nameIndex, result.warnings);
  // The script position is a 16-bit number: a meeting walks the first 32767 lines and no more.
  if (lines.size() > kReachableScriptLines) {
    // lines counts from 0, so index 32767 is the 32768th line, the first one out of reach.
    result.warnings.push_back(
        {lines[kReachableScriptLines].fileLine, "the script has " + std::to_string(lines.size()) +
                                                    " lines and a meeting reaches only the first " +
                                                    std::to_string(kReachableScriptLines) +
                                                    ": this line and the ones after it never run"});
  }
  next.CompName =
      nameIndex < 0 ? std::string() : NameOfLine(lines[static_cast<size_t>(nameIndex)].text);
  s = std::move(next);
  result.ok = true;
  return result;
}

}  // namespace tarvolo
