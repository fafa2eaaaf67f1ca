// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Script files: reading one, its display name, and where a competition's file is found. The
// lines the loader keeps of a script are the text's stored lines (text/stored_lines.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/stored_lines.h"

namespace tarvolo {

// The script file's bytes; nothing when the file cannot be opened.
std::optional<std::string> ReadScriptBytes(const std::string& path);

// The script file's bytes as UTF-8 text (UTF-8 when valid, else Windows-1252); nothing when the
// file cannot be opened or has length zero.
std::optional<std::string> ReadScriptText(const std::string& path);

// The display name carried by one stored line: the text after its first "~" up to a second "~",
// trimmed and cut to 40 characters; empty when the line has none.
std::string NameOfLine(const std::string& line);

// Index (into lines) of the first line with a display name, or -1.
int NameLineIndex(const std::vector<ScriptLine>& lines);

// Display name of a script file: the name of its first line that has one, "" when it has none;
// nothing when the file cannot be read. The Preferences dialog offers competitions by it.
std::optional<std::string> ScriptDisplayName(const std::string& path);

}  // namespace tarvolo
