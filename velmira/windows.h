// VELMIRA's calculation windows, in the order of the main window's large
// buttons: the one list that the main window and the tests take them from.
#pragma once

#include "common/calc.h"
#include "ammonia/sat_properties.h"

namespace r717::velmira {

struct CalcWindowEntry {
    const char* button;      // the large button's caption
    const char* objectName;  // the large button's object name
    WindowSpec (*make)(const ammonia::SatProperties& properties);
};

inline constexpr int kCalcWindowCount = 5;

// Large button 1 … 5 at index 0 … 4.
const CalcWindowEntry& CalcWindowAt(int index);

}  // namespace r717::velmira
