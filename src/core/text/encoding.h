// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text inside the program is UTF-8. Files from outside (scripts, team databases) are UTF-8 when
// their bytes are valid UTF-8 and Windows-1252 otherwise. Lengths of names and titles count
// characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvolo {

bool IsValidUtf8(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes; false (and out untouched) when a character has no
// Windows-1252 byte.
bool Utf8ToCp1252(std::string_view text, std::string& out);
// Bytes of a file from outside, as UTF-8 text.
std::string DecodeOutsideText(std::string_view bytes);
// UTF-16LE bytes (no byte-order mark) as UTF-8 text; a lone surrogate becomes U+FFFD and an odd
// last byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes);

// Number of characters of UTF-8 text.
size_t CharCount(std::string_view text);
// The first n characters of UTF-8 text.
std::string FirstChars(std::string_view text, size_t n);
// Upper case of UTF-8 text (ASCII and the Latin letters of Windows-1252).
std::string UpperCase(std::string_view text);

}  // namespace tarvolo
