// Problem 7: boiling heat transfer and two-phase pressure drop of ammonia in
// the coil of an evaporator fed by a pump with liquid overfeed.
//
// The window owns its saturation tables: they are read from the data files
// of the working directory each time the window is created and are gone with
// it. Decimal logarithms are taken as 0.43429·ln, as the correlations were
// fitted.
#include "kalvento/problem7.h"

#include <memory>
#include <string>

#include "kalvento/power.h"
#include "ammonia/sat_properties.h"
#include "kalvento/problem_limits.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

namespace {

// 0.43429·ln(5.74 / Re^0.9): the turbulent friction factor is 0.25 / g².
Real G(Real re) { return 0.43429L * Ln(5.74L / Power(re, 0.9L)); }

// The limit itself counts as turbulent. Both the choice of formula and the recorded sentence call
// this test, so they cannot disagree.
bool Laminar(Real re) { return re < kLaminarLimit; }

// F(ξ): antiderivative of the straight-tube multiplier.
Real MeanMultiplierIntegral(Real xi, Real Y) {
    // Integration by parts of (Y + 2ξ(1 − Y))·(1 − ξ)^0.333 + ξ^2.277, which is LocalMultiplier
    // with B = 1. The rounded factors are 0.75 ≈ 1/1.333, 0.643 ≈ 2/(1.333·2.333) and 0.305 ≈
    // 1/3.277, so a changed exponent there means new factors here. Needs 0 ≤ ξ ≤ 1.
    return -0.75L * Power(1 - xi, 1.333L) * (Y + 2 * xi * (1 - Y)) -
           0.643L * (1 - Y) * Power(1 - xi, 2.333L) + 0.305L * Power(xi, 3.277L);
}

}  // namespace

// k is the bend radius over the tube diameter and must be positive. The loss falls as the bend
// widens; k = 1.5 gives 0.4504·0.5190 = 0.234.
Real BendLossCoefficient(Real k) { return Power(k, -1.96716L) * (0.18724L * k + 0.23813L); }

// At equal mass flux and diameter a phase's pressure drop varies as λ/ρ, so Y =
// (ρ_v/ρ_l)·(λ_l/λ_v). The four branches are this one expression with 64/Re or 0.25/g² put in for
// each phase.
Real TwoPhaseRatio(Real reL, Real reV, Real rhoL, Real rhoV, Working* rec) {
    Working& w = Recording(rec);
    // Vapour over liquid, the reverse of the order in Y, because density stands in the denominator
    // of each pressure drop.
    Real density = w.Step("stosunek gęstości pary i cieczy", "ψ = {ρ_v}/{ρ_l}", {{"ρ_v", rhoV}, {"ρ_l", rhoL}},
                          rhoV / rhoL, "");
    if (w.Active())
        w.Assumption("Współczynnik oporu każdej fazy z jej własnej liczby Reynoldsa: Re < 940 przepływ laminarny, "
                     "λ = 64/Re; Re ≥ 940 burzliwy, λ = 0.25/g(Re)², g(Re) = 0.43429·ln(5.74/Re^0.9). Re_l = " +
                     w.Number(reL.value()) + (Laminar(reL) ? " < 940: ciecz laminarnie" : " ≥ 940: ciecz burzliwie") +
                     ", Re_v = " + w.Number(reV.value()) +
                     (Laminar(reV) ? " < 940: para laminarnie." : " ≥ 940: para burzliwie."));
    const char* const ratio = "stosunek spadków ciśnienia cieczy i pary płynących osobno";
    // The factors 0.25 cancel and leave (g_v/g_l)². Both g are negative at such Re, and squaring
    // removes the sign. Re_l = 10^4 and Re_v = 2.5·10^5 give -2.841 and -4.099, a ratio of 2.08
    // before the density factor.
    if (!Laminar(reL) && !Laminar(reV)) {
        const Real gV = w.Step("funkcja g liczby Reynoldsa pary", "g_v = 0.43429·ln(5.74/{Re_v}^0.9)",
                               {{"Re_v", reV}}, G(reV), "");
        const Real gL = w.Step("funkcja g liczby Reynoldsa cieczy", "g_l = 0.43429·ln(5.74/{Re_l}^0.9)",
                               {{"Re_l", reL}}, G(reL), "");
        return w.Step(ratio, "Y = {ψ}·({g_v}/{g_l})²", {{"ψ", density}, {"g_v", gV}, {"g_l", gL}},
                      density * Sqr(gV / gL), "");
    }
    // Here λ_l/λ_v = (64/Re_l)/(0.25/g_v²), which is where 256 = 64/0.25 comes from.
    if (Laminar(reL) && !Laminar(reV)) {
        const Real gV = w.Step("funkcja g liczby Reynoldsa pary", "g_v = 0.43429·ln(5.74/{Re_v}^0.9)",
                               {{"Re_v", reV}}, G(reV), "");
        return w.Step(ratio, "Y = {ψ}·{g_v}²·256/{Re_l}", {{"ψ", density}, {"g_v", gV}, {"Re_l", reL}},
                      density * Sqr(gV) * 256 / reL, "");
    }
    if (Laminar(reL) && Laminar(reV))
        return w.Step(ratio, "Y = {ψ}·{Re_v}/{Re_l}", {{"ψ", density}, {"Re_v", reV}, {"Re_l", reL}},
                      density * reV / reL, "");
    // Reached only with turbulent liquid and laminar vapour, the case left over; the factor 256
    // now stands in the denominator.
    const Real gL = w.Step("funkcja g liczby Reynoldsa cieczy", "g_l = 0.43429·ln(5.74/{Re_l}^0.9)", {{"Re_l", reL}},
                           G(reL), "");
    return w.Step(ratio, "Y = {ψ}·{Re_v}/(256·{g_l}²)", {{"ψ", density}, {"Re_v", reV}, {"g_l", gL}},
                  density * reV / (256 * Sqr(gL)), "");
}

// Runs from Y at ξ = 0 (liquid alone) to 1 at ξ = 1 (vapour alone), so it must be multiplied by
// the vapour-only pressure drop. B raises the middle term for bends.
Real LocalMultiplier(Real xi, Real B, Real Y) {
    return (Y + 2 * B * xi * (1 - Y)) * Power(1 - xi, 0.333L) + Power(xi, 2.277L);
}

// Averages the straight-tube multiplier over quality from 0 to x, so x must not be zero. For Y =
// 0.003 and x = 0.25 it gives (-0.5807 + 0.6433)/0.25 = 0.250.
Real MeanMultiplier(Real x, Real Y, Working* rec) {
    Working& w = Recording(rec);
    const Real fx = w.Step("funkcja pierwotna mnożnika dwufazowego przy stopniu suchości x",
                           "F(x) = −0.75·(1 − {x})^1.333·({Y} + 2·{x}·(1 − {Y})) − 0.643·(1 − {Y})·(1 − {x})^2.333 + "
                           "0.305·{x}^3.277",
                           {{"x", x}, {"Y", Y}}, MeanMultiplierIntegral(x, Y), "");
    // The antiderivative is not zero at ξ = 0, so this value has to be subtracted.
    const Real f0 = w.Step("funkcja pierwotna mnożnika dwufazowego przy stopniu suchości 0",
                           "F(0) = −0.75·{Y} − 0.643·(1 − {Y})", {{"Y", Y}}, MeanMultiplierIntegral(0, Y), "");
    return w.Step("średni mnożnik dwufazowy odcinków prostoliniowych (średnia od 0 do x)",
                  "Φ_s = ({F(x)} − {F(0)})/({x} − 0)", {{"F(x)", fx}, {"F(0)", f0}, {"x", x}}, (fx - f0) / (x - 0), "");
}

WindowSpec MakeProblem7() {
    // Shared between the two handlers: onCreate fills the tables and onCompute reads them. The
    // copies held by the handlers keep the object alive after this function returns.
    auto properties = std::make_shared<ammonia::SatProperties>();

    WindowSpec w;
    w.className = "TForm8";
    w.id = "kalvento.problem7";
    w.caption = "Problem nr 7";
    w.width = 513;
    w.height = 510;
    w.headings = {"Obliczanie współczynnika wnikania ciepła oraz spadku ciśnienia ",
                  "podczas wrzenia amoniaku w parowniku ", "pracującym w układzie pompowym"};
    const auto evaporating = w.Input("Edit1", "temperatura parowania [°C]", "-30");
    const auto circulation = w.Input("Edit2", "wielokrotność cyrkulacji", "4");
    const auto diameter =
        w.Input({.name = "Edit3", .label = "średnica wewnętrzna rury [mm]", .defaultText = "15", .unit = units::mm,
                 .range = {.text = "średnica wewnętrzna rury", .gender = Gender::Feminine}});  // m
    const auto straightLength =
        w.Input({.name = "Edit4", .label = "całkowita długość prostoliniowych odcinków rur [m]", .defaultText = "7.5",
                 .range = {.text = "całkowita długość prostoliniowych odcinków rur", .gender = Gender::Feminine}});
    const auto bends = w.Input({.name = "Edit5", .label = "ilość kolan wężownicy", .defaultText = "8",
                                .range = {.text = "ilość kolan wężownicy", .gender = Gender::Feminine}});
    const auto massFlux =
        w.Input({.name = "Edit6", .label = "gęstość strumienia masy amoniaku [kg/(m²·s)]", .defaultText = "150",
                 .range = {.text = "gęstość strumienia masy amoniaku", .gender = Gender::Feminine}});
    // Has no range text, because the handler judges the radius by its ratio to the diameter.
    const auto bendRadius = w.Input("Edit7", "promień gięcia [mm]", "22.5", units::mm);  // m
    w.Picture(kCoilSketch, {.name = "Image1", .width = 160, .height = 160});
    w.computeFirstInTabOrder = false;
    const auto wallDifference =
        w.Result("Label4", "średnia różnica temperatur powierzchni wewnętrznej rur i wrzącego amoniaku [K]", 5, 2);
    const auto heatTransfer = w.Result("Label8", "współczynnik wnikania ciepła [W/(m²·K)]", 6, 0);
    // Pressure drops in Pa, shown in kPa.
    const auto straightDrop =
        w.Result("Label18", "spadek ciśnienia na odcinkach prostoliniowych [kPa]", 5, 2, units::kilo);
    const auto bendDrop = w.Result("Label19", "spadek ciśnienia na pojedynczym kolanku [kPa]", 5, 2, units::kilo);
    const auto totalDrop = w.Result("Label20", "całkowity spadek ciśnienia [kPa]", 5, 2, units::kilo);

    // Must run before the first computation, which looks up every property in these tables.
    w.onCreate = [properties](WindowAccess& win) { properties->Load(".", win.DecimalSeparator()); };
    w.onCompute = [=](WindowAccess& win) {
        const Real t0 = win.Read(evaporating);
        Real n = win.Read(circulation);
        // A low circulation number does not end the run: 4 replaces it in both the calculation and
        // the field, so the input shown matches the results. 3.5 itself is kept. This also rules
        // out zero and negative n before 1/n.
        if (n < 3.5L) {
            win.Message("Za mała wartość wielokrotności cyrkulacji");
            n = 4;
            win.SetText(circulation, "4");
        }
        const Real d = win.Read(diameter);
        const Real L = win.Read(straightLength);
        const Real N = Real(win.ReadInteger(bends));
        // Inside this handler the mass flux hides the function G above, which therefore cannot be
        // called here by its plain name.
        const Real G = win.Read(massFlux);
        const Real R = win.Read(bendRadius);

        Working& rec = win.Record();
        auto at = [&rec, &t0] { return rec.At("t_0", t0, "°C"); };
        using ammonia::kSourceSaturationTables;
        // The properties depend only on the evaporating temperature and are looked up before the
        // other inputs are checked.
        const Real r = rec.Property("ciepło parowania r", at(), properties->LatentHeat(t0), "J/kg",
                                    {kSourceSaturationTables, ammonia::kSourceGao2023});
        const Real rhoL = rec.Property("gęstość cieczy nasyconej ρ_l", at(), properties->LiquidDensity(t0), "kg/m³",
                                       {kSourceSaturationTables, ammonia::kSourceGao2023});
        const Real rhoV = rec.Property("gęstość pary nasyconej ρ_v", at(), properties->VapourDensity(t0), "kg/m³",
                                       {kSourceSaturationTables, ammonia::kSourceGao2023});
        const Real muL = rec.Property("lepkość dynamiczna cieczy nasyconej μ_l", at(),
                                      properties->LiquidViscosity(t0), "Pa·s",
                                      {kSourceSaturationTables, ammonia::kSourceFenghour1995});
        const Real muV = rec.Property("lepkość dynamiczna pary nasyconej μ_v", at(), properties->VapourViscosity(t0),
                                      "Pa·s", {kSourceSaturationTables, ammonia::kSourceFenghour1995});

        RangeChecks check(win);
        // Diameter, length and mass flux become divisors or bases of powers below and must exceed
        // their limit, while the number of bends may equal its limit.
        if (!check.Above(d, diameter) || !check.Above(L, straightLength) || !check.AtLeast(N, bends) ||
            !check.Above(G, massFlux))
            return;

        // Heat transfer: the outlet quality is 1/n, the inlet quality 0.
        const Real x = rec.Step("stopień suchości pary na wylocie", "x = 1/{n}", {{"n", n}}, 1 / n, "");
        // Equal to x because the inlet is pure liquid; n = 4 gives 0.25.
        const Real dx = rec.Step("przyrost stopnia suchości (na wlocie 0)", "Δx = {x} − 0", {{"x", x}}, x - 0, "");
        // t_0 enters in °C, so for negative temperatures the linear term adds: at -30 °C, 33.3 +
        // 155.85 + 739.2 = 928.35.
        const Real C = rec.Step("współczynnik korelacji wrzenia w rurach", "C = 0.037·{t_0}² − 5.195·{t_0} + 739.2",
                                {{"t_0", t0}}, 0.037L * t0 * t0 - 5.195L * t0 + 739.2L, "");
        // d and L are in metres. The defaults give 928.35·0.015·(0.25/7.5)^0.5 = 2.54 K.
        const Real dt = rec.Step("średnia różnica temperatur powierzchni wewnętrznej rur i wrzącego amoniaku",
                                 "Δt = {C}·{d}·({Δx}/{L})^0.5", {{"C", C}, {"d", d}, {"Δx", dx}, {"L", L}},
                                 C * d * Power(dx / L, 0.5L), "K");
        win.Show(wallDifference, dt);
        // The heat taken up, r·G·Δx·πd²/4, is spread over the wall area π·d·L, which gives the
        // flux r·G·Δx·d/(4L); dividing by Δt gives α. With r = 1.36·10^6 J/kg the defaults give
        // 25500 W/m² and about 10000 W/(m²·K).
        const Real alpha = rec.Step("współczynnik wnikania ciepła (strumień r·G·Δx·d/(4·L) przez Δt)",
                                    "α = {r}·{G}·{Δx}/(4·{Δt}·{L}/{d})",
                                    {{"r", r}, {"G", G}, {"Δx", dx}, {"Δt", dt}, {"L", L}, {"d", d}},
                                    r * G * dx / (4 * dt * L / d), "W/(m²·K)");
        win.Show(heatTransfer, alpha);

        // Straight sections: vapour-only drop times the mean multiplier.
        const Real reV = rec.Step("liczba Reynoldsa pary płynącej z całym strumieniem masy", "Re_v = {G}·{d}/{μ_v}",
                                  {{"G", G}, {"d", d}, {"μ_v", muV}}, G * d / muV, "");
        // This law serves the vapour-only drop, whereas TwoPhaseRatio uses its own friction laws
        // for Y. The two are independent, and changing one does not change the other. Re_v =
        // 2.5·10^5 gives 0.0032 + 0.0116 = 0.0148.
        const Real lambdaV = rec.Step("współczynnik oporu przepływu pary", "λ_v = 0.0032 + 0.221·{Re_v}^-0.237",
                                      {{"Re_v", reV}}, 0.0032L + 0.221L * Power(reV, -0.237L), "");
        if (rec.Active())
            rec.Assumption("Współczynnik oporu pary λ_v = 0.0032 + 0.221·Re_v^-0.237 (rura gładka), wzór stosowany "
                           "dla 10^5 ≤ Re ≤ 10^8: Re_v = " + rec.Number(reV.value()) +
                           (reV >= 1e5L && reV <= 1e8L ? ", w zakresie." : ", poza zakresem — wartość przybliżona."));
        const Real wV = rec.Step("prędkość pary płynącej z całym strumieniem masy", "w_v = {G}/{ρ_v}",
                                 {{"G", G}, {"ρ_v", rhoV}}, G / rhoV, "m/s");
        // Vapour is taken to carry the whole mass flux, the reference state that the multipliers
        // are defined against.
        const Real dpV = rec.Step("spadek ciśnienia samej pary na odcinkach prostoliniowych",
                                  "Δp_v = {λ_v}·{L}·{ρ_v}·{w_v}²/(2·{d})",
                                  {{"λ_v", lambdaV}, {"L", L}, {"ρ_v", rhoV}, {"w_v", wV}, {"d", d}},
                                  lambdaV * L * rhoV * wV * wV / (2 * d), "Pa");
        const Real reL = rec.Step("liczba Reynoldsa cieczy płynącej z całym strumieniem masy", "Re_l = {G}·{d}/{μ_l}",
                                  {{"G", G}, {"d", d}, {"μ_l", muL}}, G * d / muL, "");
        const Real Y = TwoPhaseRatio(reL, reV, rhoL, rhoV, &rec);
        rec.Assumption("Mnożnik dwufazowy przy stopniu suchości ξ i współczynniku kolana B: "
                       "φ = (Y + 2·B·ξ·(1 − Y))·(1 − ξ)^0.333 + ξ^2.277; na odcinkach prostoliniowych B = 1, "
                       "średnia po ξ od 0 do x w postaci zamkniętej.");
        const Real phiS = MeanMultiplier(x, Y, &rec);
        const Real dpS = rec.Step("spadek ciśnienia na odcinkach prostoliniowych", "Δp_s = {Φ_s}·{Δp_v}",
                                  {{"Φ_s", phiS}, {"Δp_v", dpV}}, phiS * dpV, "Pa");
        // Shown before the bend ratio is tested, so a refused radius still leaves fresh heat
        // transfer and straight-tube results, while the bend and total fields are not updated.
        win.Show(straightDrop, dpS);

        // One bend, evaluated at the quality 0.125.
        const Real k = rec.Step("stosunek promienia gięcia do średnicy", "k = {R}/{d}", {{"R", R}, {"d", d}}, R / d, "");
        // Both limits are accepted. The default 22.5 mm over 15 mm gives 1.5. The test comes
        // before the bend formulas, which raise k to a negative power and divide by it.
        if (k < kMinBendRatio || k > kMaxBendRatio) {
            win.Message(BendRatioMessage(d, win.DecimalSeparator()));
            return;
        }
        const Real zeta = rec.Step("współczynnik strat kolana", "ζ = {k}^-1.96716·(0.18724·{k} + 0.23813)",
                                   {{"k", k}}, BendLossCoefficient(k), "");
        // G²/(2·ρ_v) is the dynamic pressure ρ_v·w_v²/2 written with the mass flux.
        const Real dpVB = rec.Step("spadek ciśnienia samej pary w kolanie", "Δp_vb = {ζ}·{G}²/(2·{ρ_v})",
                                   {{"ζ", zeta}, {"G", G}, {"ρ_v", rhoV}}, zeta * G * G / (2 * rhoV), "Pa");
        // Tighter bends get a larger value: k = 1.5 gives 1 + 0.82·(1/3)² = 1.091. The straight
        // tube corresponds to 1.
        const Real Bb = rec.Step("współczynnik kolana", "B_b = 1 + 0.82·(180/(360·{k}))²", {{"k", k}},
                                 1 + 0.82L * Sqr(180 / (360 * k)), "");
        rec.Assumption("Kolano liczone przy stałym stopniu suchości ξ = 0.125, niezależnie od wielokrotności "
                       "cyrkulacji; zakres stosowania 0.75 ≤ R/d ≤ 2.");
        // The quality 0.125 appears both in the formula text and in the call, so the two must
        // change together. Y = 0.003 and B_b = 1.091 give about 0.272.
        const Real phiB = rec.Step("mnożnik dwufazowy kolana",
                                   "Φ_b = ({Y} + 2·{B_b}·0.125·(1 − {Y}))·(1 − 0.125)^0.333 + 0.125^2.277",
                                   {{"Y", Y}, {"B_b", Bb}}, LocalMultiplier(0.125L, Bb, Y), "");
        const Real dpB = rec.Step("spadek ciśnienia na pojedynczym kolanku", "Δp_b = {Φ_b}·{Δp_vb}",
                                  {{"Φ_b", phiB}, {"Δp_vb", dpVB}}, phiB * dpVB, "Pa");
        win.Show(bendDrop, dpB);
        // Every bend counts with the same drop, whatever its place in the coil. With no bends the
        // total is the straight-tube drop alone.
        win.Show(totalDrop, rec.Step("całkowity spadek ciśnienia", "Δp = {N}·{Δp_b} + {Δp_s}",
                                     {{"N", N}, {"Δp_b", dpB}, {"Δp_s", dpS}}, N * dpB + dpS, "Pa"));
    };
    return w;
}

}  // namespace r717::kalvento
