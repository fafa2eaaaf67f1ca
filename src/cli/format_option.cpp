// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/format_option.h"

#include <ostream>

namespace tarvolo::cli {

namespace {

template <class T>
bool Among(std::initializer_list<T> writes, T wanted) {
  for (const T known : writes)
    if (known == wanted) return true;
  return false;
}

template <class T, class NameOf>
std::string Choices(std::initializer_list<T> writes, NameOf name, const char* between) {
  std::string text;
  for (const T known : writes) {
    if (!text.empty()) text += between;
    text += name(known);
  }
  return text;
}

}  // namespace

std::optional<ExportFormat> FormatOption(const CommandArgs& args,
                                         std::initializer_list<ExportFormat> writes,
                                         std::ostream& err) {
  if (!HasOption(args, "format")) return ExportFormat::Text;
  const std::string name = OptionValue(args, "format");
  const std::optional<ExportFormat> format = ExportFormatNamed(name);
  if (format && Among(writes, *format)) return format;
  err << "tarvolo-cli: unknown format \"" << name << "\" ("
      << Choices(writes, ExportFormatName, ", ") << ")\n";
  return std::nullopt;
}

std::optional<CsvTable> TableOption(const CommandArgs& args, ExportFormat format,
                                    std::initializer_list<CsvTable> writes, std::ostream& err) {
  if (!HasOption(args, "table")) return CsvTable::Riders;
  if (format != ExportFormat::Csv) {
    err << "tarvolo-cli: --table chooses the table of --format csv\n";
    return std::nullopt;
  }
  const std::string name = OptionValue(args, "table");
  const std::optional<CsvTable> table = CsvTableNamed(name);
  if (table && Among(writes, *table)) return table;
  err << "tarvolo-cli: unknown table \"" << name << "\" (" << Choices(writes, CsvTableName, ", ")
      << ")\n";
  return std::nullopt;
}

}  // namespace tarvolo::cli
