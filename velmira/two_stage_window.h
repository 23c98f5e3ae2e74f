// The two-stage cycle window ("Obieg dwustopniowy"): the cycle with an open
// flash intercooler (velmira/two_stage.h) between the evaporating and the
// condensing temperature, the intermediate pressure as the geometric mean
// of both or from a typed intermediate temperature, the compressors'
// isentropic efficiencies and delivery ratios; its states, mass flows,
// powers, displacements and COP, and the COP of the single-stage cycle
// between the same temperatures for comparison. The circuit sketch and the
// p–h diagram of the cycle beside; "Wykres log p–h…" (or a click on the
// diagram) shows the cycle on the chart window; the vapour from the
// program's model (the default) or from the reference equation. Plain C++:
// a window description for the frame's calculation window; the handler
// reads the saturation properties from the object the caller passes, which
// must outlive the window.
#pragma once

#include <string>

#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/calc.h"
#include "velmira/cycle_diagram.h"
#include "velmira/two_stage.h"

namespace r717::velmira {

// The radio buttons of the intermediate pressure.
inline constexpr const char* kIntermediateGeometric = "IntermediateGeometric";
inline constexpr const char* kIntermediateTyped = "IntermediateTyped";

// The kinds of the two drawings (common/ui/picture.h).
inline constexpr PictureKind<> kTwoStageCircuitPicture{"two_stage_circuit"};
inline constexpr PictureKind<CycleDiagram> kTwoStageDiagramPicture{"two_stage_ph"};

// The warning line below the results: states outside the validity region
// of the vapour model (the results are still shown, the reference equation
// named as the way out), and a single-stage comparison that could not be
// computed. Empty when there is nothing to say.
std::string TwoStageWarning(const TwoStageResult& cycle, const ammonia::VapourModel& model, char decimalSeparator);

// Shown instead of results when the compression to state 2 (the low
// stage) or 4 (the high stage) is not resolved: "Nie udało się wyznaczyć
// stanu pary za sprężarką niskiego stopnia (…)".
std::string TwoStageNotResolvedText(int state);

// "Obieg dwustopniowy".
WindowSpec MakeTwoStageWindow(const ammonia::SatProperties& properties);
// The same window with the program's model replaced (tests).
WindowSpec MakeTwoStageWindowWith(const ammonia::SatProperties& properties, ammonia::VapourModelPtr programModel);

}  // namespace r717::velmira
