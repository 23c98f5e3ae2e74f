// The superheated vapour window (TForm4): specific volume, internal energy,
// enthalpy and entropy of ammonia at a temperature and pressure, from the
// program's vapour model (the default) or from the reference equation of
// state (velmira/vapour_model.h). The reference equation also gives c_p,
// c_v, κ = c_p/c_v, the speed of sound w, and with the reference
// correlations the viscosity η and ν and the thermal conductivity λ, and
// Prandtl's number; it computes compressed liquid and supercritical states
// as well and names the phase. On the program's model those results show
// "—" with a note that they need the reference equation, and a state below
// the saturation line is refused ("To nie jest para przegrzana"). The
// calculation is ComputeSuperheated (velmira/superheated.h). Plain C++: a
// window description for the frame's calculation window; the program's
// model reads the saturation properties from the object the caller passes,
// which must outlive the window.
#pragma once

#include "ammonia/sat_properties.h"
#include "common/calc.h"

namespace r717::velmira {

// The phase of the state computed ("Stan: para przegrzana", "Stan: ciecz
// (sprężona)", "Stan: płyn nadkrytyczny").
inline constexpr const char* kPhaseLabel = "PhaseLabel";
// Below the results: on the program's model that the further results need
// the reference equation; on the reference equation a correlation used
// beyond the range it was fitted in; else empty.
inline constexpr const char* kFurtherNote = "FurtherNote";
// The text shown in place of a result the model does not give.
inline constexpr const char* kNotGiven = "—";
inline constexpr const char* kNeedsReference =
    "cp, cv, κ, w, η, ν, λ i Pr daje tylko równanie referencyjne: wybierz je w grupie „Model pary”.";

// "Własności pary przegrzanej".
WindowSpec MakeSuperheatedWindow(const ammonia::SatProperties& properties);

}  // namespace r717::velmira
