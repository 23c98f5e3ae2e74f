#include "velmira/windows.h"

#include <array>
#include <stdexcept>

#include "velmira/cycle_window.h"
#include "velmira/saturated_windows.h"
#include "velmira/superheated_window.h"

namespace r717::velmira {

namespace {
constexpr std::array<CalcWindowEntry, kCalcWindowCount> kWindows{{
    {"Własności termodynamiczne", MakeSaturatedThermoWindow},
    {"Własności termokinetyczne", MakeSaturatedTransportWindow},
    {"Własności pary przegrzanej", MakeSuperheatedWindow},
    {"Teoretyczny obieg jednostopniowy", MakeCycleWindow},
}};
}  // namespace

const CalcWindowEntry& CalcWindowAt(int index) {
    if (index < 0 || index >= kCalcWindowCount) throw std::out_of_range("no VELMIRA window at this index");
    return kWindows[static_cast<std::size_t>(index)];
}

}  // namespace r717::velmira
