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
#include "problem_set/problem_limits.h"
#include "problem_set/problems.h"

namespace r717::problems {

namespace {

using kalvento::Power;

const Quantity kDiameter{"średnica wewnętrzna rury", Gender::Feminine, "mm", units::mm};
const Quantity kStraightLength{"całkowita długość prostoliniowych odcinków rur", Gender::Feminine, "m"};
const Quantity kBends{"ilość kolan wężownicy", Gender::Feminine, ""};
const Quantity kMassFlux{"gęstość strumienia masy amoniaku", Gender::Feminine, "kg/(m²·s)"};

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
    const auto evaporating = w.Input("Edit1", "temperatura parowania [°C]", "-30");
    const auto circulation = w.Input("Edit2", "wielokrotność cyrkulacji", "4");
    const auto diameter = w.Input("Edit3", "średnica wewnętrzna rury [mm]", "15", units::mm);  // m
    const auto straightLength = w.Input("Edit4", "całkowita długość prostoliniowych odcinków rur [m]", "7.5");
    const auto bends = w.Input("Edit5", "ilość kolan wężownicy", "8");
    const auto massFlux = w.Input("Edit6", "gęstość strumienia masy amoniaku [kg/(m²·s)]", "150");
    const auto bendRadius = w.Input("Edit7", "promień gięcia [mm]", "22.5", units::mm);  // m
    w.computeFirstInTabOrder = false;
    const auto wallDifference =
        w.Result("Label4", "średnia różnica temperatur powierzchni wewnętrznej rur i wrzącego amoniaku [K]", 5, 2);
    const auto heatTransfer = w.Result("Label8", "współczynnik wnikania ciepła [W/(m²·K)]", 6, 0);
    // Pressure drops in Pa, shown in kPa.
    const auto straightDrop =
        w.Result("Label18", "spadek ciśnienia na odcinkach prostoliniowych [kPa]", 5, 2, units::kilo);
    const auto bendDrop = w.Result("Label19", "spadek ciśnienia na pojedynczym kolanku [kPa]", 5, 2, units::kilo);
    const auto totalDrop = w.Result("Label20", "całkowity spadek ciśnienia [kPa]", 5, 2, units::kilo);

    w.onCreate = [properties](WindowAccess& win) { properties->Load(".", win.DecimalSeparator()); };
    w.onCompute = [=](WindowAccess& win) {
        const Real t0 = win.Read(evaporating);
        Real n = win.Read(circulation);
        if (n < 3.5L) {
            win.Message("Za mała wartość wielokrotności cyrkulacji");
            n = 4;
            win.SetText(circulation, "4");
        }
        const Real d = win.Read(diameter);
        const Real L = win.Read(straightLength);
        const Real N = Real(win.ReadInteger(bends));
        const Real G = win.Read(massFlux);
        const Real R = win.Read(bendRadius);

        const Real r = properties->LatentHeat(t0);         // J/kg
        const Real rhoL = properties->LiquidDensity(t0);   // kg/m³
        const Real rhoV = properties->VapourDensity(t0);   // kg/m³
        const Real muL = properties->LiquidViscosity(t0);  // Pa·s
        const Real muV = properties->VapourViscosity(t0);  // Pa·s

        RangeChecks check(win);
        if (!check.Above(d, kDiameter) || !check.Above(L, kStraightLength) || !check.AtLeast(N, kBends) ||
            !check.Above(G, kMassFlux))
            return;

        // Heat transfer: the outlet quality is 1/n, the inlet quality 0.
        const Real x = 1 / n;
        const Real dx = x - 0;
        const Real C = 0.037L * t0 * t0 - 5.195L * t0 + 739.2L;
        const Real dt = C * d * Power(dx / L, 0.5L);
        win.Show(wallDifference, dt);
        const Real alpha = r * G * dx / (4 * dt * L / d);
        win.Show(heatTransfer, alpha);

        // Straight sections: vapour-only drop times the mean multiplier.
        const Real reV = G * d / muV;
        const Real lambdaV = 0.0032L + 0.221L * Power(reV, -0.237L);
        const Real wV = G / rhoV;
        const Real dpV = lambdaV * L * rhoV * wV * wV / (2 * d);
        const Real reL = G * d / muL;
        const Real Y = TwoPhaseRatio(reL, reV, rhoL, rhoV);
        const Real dpS = MeanMultiplier(x, Y) * dpV;
        win.Show(straightDrop, dpS);

        // One bend, evaluated at the quality 0.125.
        const Real k = R / d;
        if (k < kMinBendRatio || k > kMaxBendRatio) {
            win.Message(BendRatioMessage(d, win.DecimalSeparator()));
            return;
        }
        const Real dpVB = BendLossCoefficient(k) * G * G / (2 * rhoV);
        const Real Bb = 1 + 0.82L * Sqr(180 / (360 * k));
        const Real dpB = LocalMultiplier(0.125L, Bb, Y) * dpVB;
        win.Show(bendDrop, dpB);
        win.Show(totalDrop, N * dpB + dpS);
    };
    return w;
}

}  // namespace r717::problems
