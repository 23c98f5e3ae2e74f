// The theoretical single-stage cycle window (TForm6): saturation pressures,
// the four state enthalpies, the discharge temperature of isentropic
// compression, capacities, flows, driving power and COP, with the circuit
// sketch and the pressure–enthalpy diagram of the cycle; the vapour from the
// program's model (the default) or from the reference equation of state
// (velmira/vapour_model.h; the cycle: velmira/cycle.h). The suction
// temperature t₀ + superheat must lie within the range the model can
// evaluate (a range message naming the superheat; only the reference
// equation has such a limit); a discharge state beyond it is reported with
// what to change. Plain C++: a
// window description for the frame's calculation window; the handler reads
// the saturation properties from the object the caller passes, which must
// outlive the window.
#pragma once

#include <string>

#include "common/calc.h"
#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "velmira/cycle.h"
#include "velmira/cycle_diagram.h"

namespace r717::velmira {

inline constexpr const char* kCycleOutOfRange = "Wartość poza zakresem";
// Shown instead of results when the discharge state is not found.
inline constexpr const char* kDischargeNotFound =
    "Nie udało się wyznaczyć stanu pary za sprężarką (układ równań nie został rozwiązany)";

// The label below the results that warns of a suction or discharge state
// outside the validity region of the vapour model: the results are still
// shown. Empty when both states lie within it (always with the reference
// equation, whose range errors stop the calculation instead).
inline constexpr const char* kWarningLabel = "WarningLabel";
std::string CycleModelWarning(const CycleResult& cycle, const ammonia::VapourModel& model, char decimalSeparator);

// The button beside "Ok" that opens the log p–h chart with the last cycle
// computed (velmira::kChartOpener); a click on the diagram does the same.
inline constexpr const char* kChartButton = "ChartButton";

// The kinds of the two drawings (common/ui/picture.h): the circuit without
// data, the diagram of a CycleDiagram.
inline constexpr PictureKind<> kCircuitPicture{"cycle_circuit"};
inline constexpr PictureKind<CycleDiagram> kDiagramPicture{"cycle_ph"};

// "Teoretyczny obieg jednostopniowy".
WindowSpec MakeCycleWindow(const ammonia::SatProperties& properties);
// The same window with the program's model replaced (tests give one whose
// compression does not converge).
WindowSpec MakeCycleWindowWith(const ammonia::SatProperties& properties, ammonia::VapourModelPtr programModel);

}  // namespace r717::velmira
