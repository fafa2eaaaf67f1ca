// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csv_record.h"

#include <charconv>
#include <cmath>

#include "text/number_mask.h"

namespace tarvolo {

namespace {

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// What a spreadsheet reads as the start of a formula (or, for tab and CR, hides one behind).
bool StartsLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted;
  quoted.reserve(text.size() + 2);
  AppendQuoted(quoted, text);
  return quoted;
}

std::string CsvNameField(std::string_view name) {
  if (!StartsLikeAFormula(name)) return CsvField(name);
  std::string quoted;
  quoted.reserve(name.size() + 3);
  AppendQuoted(quoted, std::string("'").append(name));
  return quoted;
}

void CsvRecord::Separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

CsvRecord& CsvRecord::operator<<(std::string_view text) {
  Separate();
  out_ += CsvField(text);
  return *this;
}

CsvRecord& CsvRecord::operator<<(long long number) {
  Separate();
  out_ += IntText(number);
  return *this;
}

CsvRecord& CsvRecord::Number(double value) {
  Separate();
  if (!std::isfinite(value)) return *this;  // an empty field: no figure
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, result.ptr);
  return *this;
}

CsvRecord& CsvRecord::Name(std::string_view name) {
  Separate();
  out_ += CsvNameField(name);
  return *this;
}

}  // namespace tarvolo
