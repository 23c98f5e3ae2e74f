// The reference equation of state of ammonia (ammonia/eos/eos.h) as a
// VapourModel: every phase over the equation's whole range, the saturation
// line of its own phase equilibrium, isentropic compression and the inverse
// solves by the equation's temperature solves.
#pragma once

#include "ammonia/vapour_model.h"

namespace r717::ammonia {

// The heading of the range messages of a window computing on the equation.
inline constexpr const char* kReferenceOutOfRange = "Zmienna poza zakresem równania referencyjnego";
// A compression that ends hotter than the equation's range.
inline constexpr const char* kCompressionOutOfRange =
    "Stan pary za sprężarką poza zakresem równania referencyjnego (temperatura tłoczenia powyżej 451,85 °C): "
    "zmniejsz temperaturę skraplania, podnieś temperaturę parowania lub zmniejsz przegrzanie";

// The source of its values as a worked solution names it.
inline constexpr const char* kSourceReference =
    "referencyjne równanie stanu amoniaku (energia Helmholtza; Gao, Wu, Bell, Harvey, Lemmon, J. Phys. Chem. Ref. "
    "Data 52, 013102, 2023); stan odniesienia IIR";

// The sources of the transport properties as a worked solution names them.
inline constexpr const char* kSourceViscosity =
    "referencyjna korelacja lepkości amoniaku (S. A. Monogenidou, M. J. Assael, M. L. Huber, „Reference Correlation "
    "for the Viscosity of Ammonia from the Triple Point to 725 K and up to 50 MPa”, J. Phys. Chem. Ref. Data 47, "
    "023102, 2018) przy gęstości z równania referencyjnego";
inline constexpr const char* kSourceConductivity =
    "referencyjna korelacja współczynnika przewodzenia ciepła amoniaku (S. A. Monogenidou, M. J. Assael, M. L. "
    "Huber, „Reference Correlation for the Thermal Conductivity of Ammonia from the Triple-Point Temperature to "
    "680 K and Pressures up to 80 MPa”, J. Phys. Chem. Ref. Data 47, 043101, 2018) z wzmocnieniem krytycznym "
    "Olchowy’ego–Sengersa; ρ, c_p, c_v i (∂ρ/∂p)_T z równania referencyjnego";

// The equation's range in the units typed (°C, bar): the temperatures as the
// range messages write them (-77,65 … 451,85), so that a limit shown is
// accepted when typed (the kelvin of a state at a limit is clamped into the
// range); the pressure above 0 up to its maximum.
long double ReferenceTMin();
long double ReferenceTMax();
long double ReferencePMax();
// The highest saturation temperature (°C) as a range message writes it
// (132,4): below the equation's highest temperature of the phase
// equilibrium.
long double ReferenceSaturationTMax();

}  // namespace r717::ammonia
