// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated values for a spreadsheet or a data reader (RFC 4180: CR LF record ends, a
// field holding a comma, a quote or a line break in quotes, quotes doubled). Text that comes
// from outside the program (rider and team names) is written so that a spreadsheet never runs
// it as a formula.

#include <string>
#include <string_view>

namespace tarvolo {

inline constexpr std::string_view kCsvRecordEnd = "\r\n";

// One field, quoted when it has to be.
std::string CsvField(std::string_view text);

// A name as one field: as CsvField, except that a name a spreadsheet would take for a formula
// (one that begins with =, +, -, @, a tab or a carriage return) is quoted with a ' before it.
std::string CsvNameField(std::string_view name);

// Builds one record field by field; the record ends when the builder goes.
class CsvRecord {
 public:
  explicit CsvRecord(std::string& out) : out_(out) {}
  ~CsvRecord() { out_ += kCsvRecordEnd; }
  CsvRecord(const CsvRecord&) = delete;
  CsvRecord& operator=(const CsvRecord&) = delete;

  // The program's own text (headings, marks, notes).
  CsvRecord& operator<<(std::string_view text);
  CsvRecord& operator<<(long long number);
  CsvRecord& operator<<(int number) { return *this << static_cast<long long>(number); }
  // A number with as many digits as it takes to read back the same.
  CsvRecord& Number(double value);
  // Text from a programme, a team database or a script.
  CsvRecord& Name(std::string_view name);

 private:
  void Separate();
  std::string& out_;
  bool first_ = true;
};

}  // namespace tarvolo
