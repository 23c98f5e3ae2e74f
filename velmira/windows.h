// VELMIRA's calculation windows, in the order of the main window's large
// buttons: the one list that the main window and the tests take them from.
#pragma once

#include "common/calc.h"
#include "ammonia/sat_properties.h"

namespace r717::velmira {

struct CalcWindowEntry {
    const char* button;  // the large button's caption
    WindowSpec (*make)(const ammonia::SatProperties& properties);
};

inline constexpr int kCalcWindowCount = 4;

// Large button 1 … 4 at index 0 … 3.
const CalcWindowEntry& CalcWindowAt(int index);

}  // namespace r717::velmira
