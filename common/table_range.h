// The error of a table lookup whose argument lies outside the table.
//
//   TableRangeError(quantity, low, high, unit, sep)
//     text "<quantity> poza zakresem tablic: <low> … <high> <unit>", the
//     ends in general notation with up to 6 significant digits and the given
//     decimal separator, e.g. "Temperatura poza zakresem tablic: -48 … 116 °C".
#pragma once

#include <string>

#include "common/real.h"

namespace r717 {

class TableRangeError : public CalcError {
public:
    TableRangeError(const std::string& quantity, long double low, long double high, const std::string& unit,
                    char decimalSeparator);
    long double low() const { return low_; }
    long double high() const { return high_; }

private:
    long double low_, high_;
};

}  // namespace r717
