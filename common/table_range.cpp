/*
 * Builds the Polish message of a lookup outside its table and hands it to the base class, while
 * the two limits stay available as numbers, so a handler need not parse the text.
 */
#include "common/table_range.h"

#include "common/number_text.h"

namespace r717 {

namespace {

std::string RangeText(const std::string& quantity, long double low, long double high, const std::string& unit,
                      char sep) {
    std::string text = quantity + " poza zakresem tablic: " + FormatGeneral(low, 6, sep) + " \u2026 " +
                       FormatGeneral(high, 6, sep);
    // A quantity without a unit gets no trailing space.
    if (!unit.empty()) text += " " + unit;
    return text;
}

}  // namespace

TableRangeError::TableRangeError(const std::string& quantity, long double low, long double high,
                                 const std::string& unit, char decimalSeparator)
    : CalcError(RangeText(quantity, low, high, unit, decimalSeparator)), low_(low), high_(high) {}

}  // namespace r717
