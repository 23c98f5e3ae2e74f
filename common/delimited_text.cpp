/*
 * Quotes fields so that their content cannot break a row, and keeps field and decimal separators
 * apart.
 */
#include "common/delimited_text.h"

namespace r717 {

char CsvFieldSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string DelimitedField(const std::string& text, char fieldSeparator) {
    if (text.find_first_of(std::string{fieldSeparator, '"', '\n', '\r'}) == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Doubles inner quotes: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace r717
