// Problem 7: boiling heat transfer and two-phase pressure drop of ammonia in
// the coil of an evaporator fed by a pump with liquid overfeed.
//
// The window owns its saturation tables: they are read from the data files
// of the working directory each time the window is created and are gone with
// it. Decimal logarithms are taken as 0.43429·ln, as the correlations were
// fitted.
#include "problem_set/problem7.h"

#include <memory>

#include "common/power.h"
#include "common/sat_properties.h"
#include "problem_set/problems.h"

namespace r717::problems {

namespace {
using kalvento::Power;
}  // namespace

namespace {

// 0.43429·ln(5.74 / Re^0.9): the turbulent friction factor is 0.25 / g².
Real G(Real re) { return 0.43429L * Ln(5.74L / Power(re, 0.9L)); }

bool Laminar(Real re) { return re < kLaminarLimit; }

// F(ξ): antiderivative of the straight-tube multiplier.
Real MeanMultiplierIntegral(Real xi, Real Y) {
    return -0.75L * Power(1 - xi, 1.333L) * (Y + 2 * xi * (1 - Y)) -
           0.643L * (1 - Y) * Power(1 - xi, 2.333L) + 0.305L * Power(xi, 3.277L);
}

}  // namespace

Real BendLossCoefficient(Real k) { return Power(k, -1.96716L) * (0.18724L * k + 0.23813L); }

Real TwoPhaseRatio(Real reL, Real reV, Real rhoL, Real rhoV) {
    Real density = rhoV / rhoL;
    if (!Laminar(reL) && !Laminar(reV)) return density * Sqr(G(reV) / G(reL));
    if (Laminar(reL) && !Laminar(reV)) return density * Sqr(G(reV)) * 256 / reL;
    if (Laminar(reL) && Laminar(reV)) return density * reV / reL;
    return density * reV / (256 * Sqr(G(reL)));
}

Real LocalMultiplier(Real xi, Real B, Real Y) {
    return (Y + 2 * B * xi * (1 - Y)) * Power(1 - xi, 0.333L) + Power(xi, 2.277L);
}

Real MeanMultiplier(Real x, Real Y) {
    return (MeanMultiplierIntegral(x, Y) - MeanMultiplierIntegral(0, Y)) / (x - 0);
}

WindowSpec MakeProblem7() {
    auto properties = std::make_shared<SatProperties>();

    WindowSpec w;
    w.className = "TForm8";
    w.caption = "Problem nr 7";
    w.width = 513;
    w.height = 510;
    w.headings = {"Obliczanie współczynnika wnikania ciepła oraz spadku ciśnienia ",
                  "podczas wrzenia amoniaku w parowniku ", "pracującym w układzie pompowym"};
    w.inputs = {
        {"Edit1", "tempeatura parowania [°C]", "-30"},
        {"Edit2", "wielokrotność cyrkulacji", "4"},
        {"Edit3", "średnica wewnętrzna rury [mm]", "15", 0.001L},
        {"Edit4", "całkowita długość prostoliniowych odcinków rur [m]", "7.5"},
        {"Edit5", "ilość kolan wężownicy", "8"},
        {"Edit6", "gęstość strumienia masy amoniaku [kg/m^2·s]", "150"},
        {"Edit7", "promień gięcia [mm]", "22.5", 0.001L},
    };
    w.computeFirstInTabOrder = false;
    w.results = {
        {"Label4", "średnia różnica temperatur powierzchni wewnętrznej rur i wrzącego amoniaku [K]", 5, 2},
        {"Label8", "współczynnik wnikania ciepła [W/m^2·K]", 6, 0},
        {"Label18", "spadek ciśnienia na odcinkach prostoliniowych [kPa]", 5, 2},
        {"Label19", "spadek ciśnienia na pojedynczym kolanku [kPa]", 5, 2},
        {"Label20", "całkowity spadek ciśnienia [kPa]", 5, 2},
    };
    w.onCreate = [properties](WindowAccess& win) { properties->Load(".", win.DecimalSeparator()); };
    w.onCompute = [properties](WindowAccess& win) {
        Real t0 = win.Read("Edit1");  // evaporating temperature, °C
        Real n = win.Read("Edit2");   // circulation ratio
        if (n < 3.5L) {
            win.Message("Za mała wartość wielokrotności cyrkulacji");
            n = 4;
            win.SetText("Edit2", "4");
        }
        Real d = win.Read("Edit3");            // inner tube diameter, m
        Real L = win.Read("Edit4");            // straight tube length, m
        Real N = Real(win.ReadInteger("Edit5"));  // bends
        Real G = win.Read("Edit6");            // mass flux, kg/(m²·s)
        Real R = win.Read("Edit7");            // bend radius, m

        Real r = properties->LatentHeat(t0);         // J/kg
        Real rhoL = properties->LiquidDensity(t0);   // kg/m³
        Real rhoV = properties->VapourDensity(t0);   // kg/m³
        Real muL = properties->LiquidViscosity(t0);  // Pa·s
        Real muV = properties->VapourViscosity(t0);  // Pa·s

        // Heat transfer: the outlet quality is 1/n, the inlet quality 0.
        Real x = 1 / n;
        Real dx = x - 0;
        Real C = 0.037L * t0 * t0 - 5.195L * t0 + 739.2L;
        Real dt = C * d * Power(dx / L, 0.5L);
        win.Show("Label4", dt);
        Real alpha = r * G * dx / (4 * dt * L / d);
        win.Show("Label8", alpha);

        // Straight sections: vapour-only drop times the mean multiplier.
        Real reV = G * d / muV;
        Real lambdaV = 0.0032L + 0.221L * Power(reV, -0.237L);
        Real wV = G / rhoV;
        Real dpV = lambdaV * L * rhoV * wV * wV / (2 * d);
        Real reL = G * d / muL;
        Real Y = TwoPhaseRatio(reL, reV, rhoL, rhoV);
        Real dpS = MeanMultiplier(x, Y) * dpV;
        win.Show("Label18", dpS * 0.001L);

        // One bend, evaluated at the quality 0.125.
        Real k = R / d;
        if (k < 0.75L || k > 2) {
            win.Message("Stosunek R/D poza zakresem");
            return;
        }
        Real dpVB = BendLossCoefficient(k) * G * G / (2 * rhoV);
        Real Bb = 1 + 0.82L * Sqr(180 / (360 * k));
        Real dpB = LocalMultiplier(0.125L, Bb, Y) * dpVB;
        win.Show("Label19", dpB * 0.001L);
        win.Show("Label20", (N * dpB + dpS) * 0.001L);
    };
    return w;
}

}  // namespace r717::problems
