// Text that a spreadsheet reads: fields apart by a separator, one line per
// row. The tables' CSV files and clipboard copies of both programs are
// written by these rules:
//   - a CSV file is UTF-8 with a byte-order mark (so that a spreadsheet
//     reads the units' characters as UTF-8), CsvFieldSeparator between
//     fields, "\r\n" line ends;
//   - a clipboard copy is tab-separated with "\n" line ends;
//   - a field holding the separator, a quote or a line break is quoted, its
//     quotes doubled.
// Plain C++, no toolkit.
#pragma once

#include <cstddef>
#include <string>

namespace r717 {

inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr const char* kCsvLineEnd = "\r\n";
inline constexpr const char* kTsvLineEnd = "\n";

// The field separator a spreadsheet of the locale expects: ";" beside a
// decimal comma, "," beside a decimal point.
char CsvFieldSeparator(char decimalSeparator);

// The text as one field: quoted when it holds the separator, a quote or a
// line break.
std::string DelimitedField(const std::string& text, char fieldSeparator);

// Appends one line of `count` fields, field k being fieldAt(k) (a
// std::string), apart by `fieldSeparator`, ended by `lineEnd`.
template <typename FieldAt>
void AppendDelimitedLine(std::string& text, std::size_t count, FieldAt&& fieldAt, char fieldSeparator,
                         const char* lineEnd) {
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0) text += fieldSeparator;
        text += DelimitedField(fieldAt(k), fieldSeparator);
    }
    text += lineEnd;
}

}  // namespace r717
