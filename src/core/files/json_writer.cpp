// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/encoding.h"

namespace tarvolo {

namespace {

// Builds JSON in one growing string as the calls come in. Values and keys first pass through
// BeforeValue, which places commas from a stack of flags, one per open container, and from
// afterKey_. Strings are made valid UTF-8, then escaped and quoted. The caller must pair each
// Begin with its End and follow each Key with one value.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // be escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out.push_back(c);
        }
    }
  }
}

// Well-formed UTF-8 is kept; each byte of an ill-formed sequence becomes U+FFFD.
std::string ValidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    size_t length = 1;
    // Grows the slice until it is one valid character. In "a", 0xFF, "b" the 0xFF fails at every
    // length, so it alone is replaced and "b" is kept.
    while (length <= 4 && pos + length <= text.size() && !IsValidUtf8(text.substr(pos, length))) {
      ++length;
    }
    if (length <= 4 && pos + length <= text.size()) {
      out.append(text.substr(pos, length));
      pos += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++pos;
    }
  }
  return out;
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  AppendEscaped(out, ValidUtf8(text));
  out.push_back('"');
  return out;
}

void JsonWriter::BeforeValue() {
  // The comma went in before the key, so its value needs none: {"a":1,"b":2} gets its comma at
  // Key("b").
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasElement_.empty()) {
    if (hasElement_.back()) out_.push_back(',');
    hasElement_.back() = true;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  // Must run before the push, so that the flag it sets is the parent's.
  BeforeValue();
  out_.push_back('{');
  hasElement_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  out_.push_back('}');
  hasElement_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  hasElement_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_.push_back(']');
  hasElement_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  out_ += JsonQuoted(name);
  out_.push_back(':');
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  out_ += JsonQuoted(text);
  return *this;
}

JsonWriter& JsonWriter::Int(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) { return Shortest(value); }

// Stays a float: widened to double, 0.1f would print as 0.10000000149011612.
JsonWriter& JsonWriter::Float(float value) { return Shortest(value); }

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace tarvolo
