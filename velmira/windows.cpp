/*
 * Turns the index of a large button into its caption, object name and window factory through one
 * constant table.
 */
#include "velmira/windows.h"

#include <array>
#include <stdexcept>

#include "velmira/cycle_window.h"
#include "velmira/saturated_windows.h"
#include "velmira/superheated_window.h"
#include "velmira/two_stage_window.h"

namespace r717::velmira {

namespace {
// Row order is the index callers pass: index 4 gives Button10. Too few rows would still compile
// and leave null pointers at the end.
constexpr std::array<CalcWindowEntry, kCalcWindowCount> kWindows{{
    {"Własności termodynamiczne", "Button1", MakeSaturatedThermoWindow},
    {"Własności termokinetyczne", "Button2", MakeSaturatedTransportWindow},
    {"Własności pary przegrzanej", "Button3", MakeSuperheatedWindow},
    {"Teoretyczny obieg jednostopniowy", "Button4", MakeCycleWindow},
    // Button5 … Button9 are taken by the main window's other buttons.
    {"Obieg dwustopniowy", "Button10", MakeTwoStageWindow},
}};
}  // namespace

const CalcWindowEntry& CalcWindowAt(int index) {
    // Checked while still signed, before the cast could turn -1 into a huge index.
    if (index < 0 || index >= kCalcWindowCount) throw std::out_of_range("no VELMIRA window at this index");
    return kWindows[static_cast<std::size_t>(index)];
}

}  // namespace r717::velmira
