// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON writer for the command line's machine-readable output: objects, arrays, strings
// (escaped; text that is not UTF-8 is written with replacement characters so the output always
// parses), integers, numbers, booleans and null. Commas and colons are placed by the writer.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolo {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next value inside an object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view text);
  JsonWriter& Int(long long value);
  // Shortest text that reads back as the same double; null for infinities and NaN.
  JsonWriter& Number(double value);
  // Shortest text that reads back as the same 32-bit float (averages).
  JsonWriter& Float(float value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // An array of integers (the per-rider and per-team lists of the meeting state).
  template <class Range>
  JsonWriter& IntArray(const Range& values) {
    BeginArray();
    for (const auto& v : values) Int(static_cast<long long>(v));
    return EndArray();
  }
  template <class Range>
  JsonWriter& StringArray(const Range& values) {
    BeginArray();
    for (const auto& v : values) String(v);
    return EndArray();
  }

  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  template <class Floating>
  JsonWriter& Shortest(Floating value) {
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, result.ptr);
    return *this;
  }
  std::string out_;
  // Per open object or array: whether it has an element yet.
  std::vector<bool> hasElement_;
  bool afterKey_ = false;
};

// Text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace tarvolo
