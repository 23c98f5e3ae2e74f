// Problem 9: time to build an ice layer on the evaporator tubes of a water
// tank: first the water is cooled to the freezing point, then the ice layer
// freezes on the tubes.
//
// Ice: heat of freezing 333000 J/kg, specific heat 2090 J/(kg·K), density
// 900 kg/m³, conductivity 1.75 W/(m·K) (3.5 = 2·1.75, 25200 = 4·1.75·3600).
#include <string>

#include "common/limits.h"
#include "kalvento/problems.h"
#include "water/water_table.h"

namespace r717::kalvento {

// Estimates the total time as two stages in sequence, each with its own heat balance. The handler
// derives the tube and ice diameters and the heat capacity of the water, checks the inputs, and
// shows the cooling time before it goes on to the freezing time. The water volume, the surface
// area and the water-side coefficient act only on the first stage; the ice thickness, tube sizes,
// evaporating temperature and ammonia-side coefficient act only on the second. The tube surface
// temperature enters both: it drives the cooling and sets how far the ice is cooled below 0 °C.
WindowSpec MakeProblem9() {
    WindowSpec w;
    w.className = "TForm13";
    w.id = "kalvento.problem9";
    w.caption = "Problem nr 9";
    w.width = 511;
    w.height = 495;
    // Standard border buttons and the designed position instead of the
    // centre of the screen.
    w.maximizeButton = true;
    w.centred = false;
    w.left = 214;
    w.top = 26;
    w.headings = {"Oszacowanie czasu potrzebnego do zamarznięcia na rurach parownika", "warstwy lodu wodnego"};
    const auto iceLayer =
        w.Input({.name = "Edit1", .label = "grubość warstwy lodu [mm]", .defaultText = "20", .unit = units::mm,
                 .range = {.text = "grubość warstwy lodu", .gender = Gender::Feminine}});  // m
    const auto initialWater = w.Input("Edit2", "temperatura początkowa wody w zbiorniku [°C]", "3");
    const auto innerDiameter =
        w.Input({.name = "Edit3", .label = "średnica wewnętrzna rur parownika [mm]", .defaultText = "25",
                 .unit = units::mm, .range = {.text = "średnica wewnętrzna rur", .gender = Gender::Feminine}});  // m
    // Read in mm: the handler converts it together with the doubling.
    const auto wallMm = w.Input({.name = "Edit4", .label = "grubość ścianki rur parownika [mm]", .defaultText = "2.5",
                                 .range = {.text = "grubość ścianki rur", .gender = Gender::Feminine}});
    const auto evaporating =
        w.Input({.name = "Edit5", .label = "temperatura parowania [°C]", .defaultText = "-10",
                 .range = {.text = "temperatura parowania", .gender = Gender::Feminine, .temperature = true}});
    const auto tubeSurface =
        w.Input({.name = "Edit6", .label = "średnia temperatura zewnętrznej powierzchni rur parownika [°C]",
                 .defaultText = "-5",
                 .range = {.text = "średnia temperatura zewnętrznej powierzchni rur",
                           .gender = Gender::Feminine,
                           .temperature = true}});
    const auto alphaAmmonia =
        w.Input({.name = "Edit7",
                 .label = "współczynnik wnikania ciepła po stronie wrzącego w rurach amoniaku [W/(m²·K)]",
                 .defaultText = "5000",
                 .range = {.text = "współczynnik wnikania ciepła po stronie amoniaku", .gender = Gender::Masculine}});
    const auto alphaWater =
        w.Input({.name = "Edit8", .label = "współczynnik wnikania ciepła po stronie wody [W/(m²·K)]",
                 .defaultText = "500",
                 .range = {.text = "współczynnik wnikania ciepła po stronie wody", .gender = Gender::Masculine}});
    const auto area =
        w.Input({.name = "Edit9", .label = "pole powierzchni wymiany ciepła parownika [m²]", .defaultText = "25",
                 .range = {.text = "pole powierzchni wymiany ciepła", .gender = Gender::Neuter}});
    const auto waterVolume =
        w.Input({.name = "Edit10", .label = "objętość zbiornika z ochładzaną wodą [m³]", .defaultText = "10",
                 .range = {.text = "objętość zbiornika", .gender = Gender::Feminine}});
    w.Picture(kIceLayerSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto coolingTime = w.Result("Label4", "czas schładzania wody do temperatury zamarzania [h]", 5, 2);
    const auto freezingTime = w.Result("Label8", "czas wymrożenia na rurach parownika warstwy lodu [h]", 6, 2);
    const auto totalTime = w.Result("Label14", "czas całkowity [h]", 6, 2);

    w.onCompute = [=](WindowAccess& win) {
        const Real delta = win.Read(iceLayer);
        const Real tp = win.Read(initialWater);
        const Real dw = win.Read(innerDiameter);
        const Real s = win.Read(wallMm);
        const Real t0 = win.Read(evaporating);
        const Real ts = win.Read(tubeSurface);
        const Real alphaA = win.Read(alphaAmmonia);
        const Real alphaW = win.Read(alphaWater);
        const Real A = win.Read(area);
        const Real V = win.Read(waterVolume);

        Working& rec = win.Record();
        // The wall is in mm and the inner diameter already in m, so only the wall is scaled. The
        // defaults give 2.5·2·0.001 + 0.025 = 0.03 m, and 20 mm of ice then makes d_l = 0.07 m.
        const Real dz = rec.Step("średnica zewnętrzna rury (grubość ścianki s w mm)", "d_z = {s}·2·0.001 + {d_w}",
                                 {{"s", s}, {"d_w", dw}}, s * 2 * 0.001L + dw, "m");  // outer tube diameter, m
        const Real dl = rec.Step("średnica zewnętrzna warstwy lodu", "d_l = {δ}·2 + {d_z}", {{"δ", delta}, {"d_z", dz}},
                                 delta * 2 + dz, "m");  // outer diameter of the ice layer, m

        // Cooling of the water to 0 °C.
        auto at = [&rec, &tp] { return rec.At("t_p", tp, "°C"); };
        const Real rhoW = rec.Property("gęstość wody ρ_w", at(), water::WaterDensity(tp), "kg/m³", kSourceWater);
        const Real m = rec.Step("masa wody w zbiorniku", "m = {ρ_w}·{V}", {{"ρ_w", rhoW}, {"V", V}}, rhoW * V, "kg");
        const Real cw = rec.Property("ciepło właściwe wody c_w", at(), water::WaterCp(tp), "J/(kg·K)", kSourceWater);
        const Real W = rec.Step("pojemność cieplna wody w zbiorniku", "W = {c_w}·{m}", {{"c_w", cw}, {"m", m}}, cw * m,
                                "J/K");

        // Ice forms on a surface below 0 °C, cooled by ammonia that boils
        // colder still.
        RangeChecks check(win);
        // Ice thickness and wall may be zero: without ice d_l = d_z and the freezing time is 0,
        // and without a wall ln(d_z/d_w) = 0. A surface below 0 °C keeps the divisor 0 − t_s
        // positive, and t_0 below t_s does the same for 0 − t_0 in the freezing time.
        if (!check.AtLeast(delta, iceLayer) || !check.Above(dw, innerDiameter) || !check.AtLeast(s, wallMm) ||
            !check.Below(ts, tubeSurface, 0) ||
            !check.BelowOther(t0, evaporating, ts, "średniej temperatury zewnętrznej powierzchni rur") ||
            !check.Above(alphaA, alphaAmmonia) || !check.Above(alphaW, alphaWater) || !check.Above(A, area) ||
            !check.Above(V, waterVolume))
            return;
        rec.Assumption("Woda chłodzona do temperatury zamarzania 0 °C przy stałej temperaturze powierzchni rur t_s "
                       "i stałym współczynniku wnikania α_w; własności wody w temperaturze początkowej t_p.");
        // The water nears t_s exponentially, so the time depends on the logarithm of the initial
        // over the final difference. The defaults 3 and −5 °C give ln(8/5) ≈ 0.470; water already
        // at 0 °C gives 0 and no cooling time.
        const Real lnRatio = rec.Step("logarytm stosunku różnic temperatur wody i powierzchni rur",
                                      "Λ = ln(({t_p} − {t_s})/(0 − {t_s}))",
                                      {{"t_p", tp}, {"t_s", ts}}, Ln((tp - ts) / (0 - ts)), "");
        // The factor 3600 turns seconds into hours. With the default 10 m³, W is about 4.2·10^7
        // J/K and the time about 0.44 h.
        const Real tau1 = rec.Step("czas schładzania wody do temperatury zamarzania",
                                   "τ_1 = {Λ}·{W}/({α_w}·3600·{A})",
                                   {{"Λ", lnRatio}, {"W", W}, {"α_w", alphaW}, {"A", A}},
                                   lnRatio * W / (alphaW * 3600 * A), "h");
        win.Show(coolingTime, tau1);
        // Water that starts at 0 °C makes the logarithm zero, and the mean difference below would
        // divide by it.
        if (lnRatio != 0)
            // The heat taken from the water equals the heat through the
            // surface at the logarithmic mean difference over τ_1.
            rec.Check([&] {
                const Real logMean = (tp - 0) / lnRatio;
                return "Sprawdzenie bilansu: W·(t_p − 0) = " + rec.Number((W * tp).value()) +
                       " J i α_w·A·Δt_ln·3600·τ_1 = " + rec.Number((alphaW * A * logMean * 3600 * tau1).value()) +
                       " J, Δt_ln = (t_p − 0)/Λ = " + rec.Number(logMean.value()) + " K.";
            });

        // Freezing of the ice layer.
        rec.Assumption("Lód: ciepło krzepnięcia 333000 J/kg, ciepło właściwe 2090 J/(kg·K), gęstość 900 kg/m³, "
                       "współczynnik przewodzenia ciepła 1.75 W/(m·K) (3.5 = 2·1.75, 25200 = 4·1.75·3600); "
                       "współczynnik przewodzenia ciepła ścianki rury 50 W/(m·K) (0.02 = 1/50 w członie ln(d_z/d_w)·1.75·0.02).");
        // Wall and boiling resistance per metre of tube, both multiplied by 2π·1.75 so that they
        // add directly to the ice term ln(d/d_z). The wall term carries the conductivity ratio
        // 1.75/50, the boiling term becomes 2·1.75/(α_a·d_w). The defaults give 0.0064 + 0.0280 ≈
        // 0.0344.
        const Real B = rec.Step("opór ścianki i wrzenia amoniaku, w jednostkach oporu lodu",
                                "B = ln({d_z}/{d_w})·1.75·0.02 + 3.5/({α_a}·{d_w})",
                                {{"d_z", dz}, {"d_w", dw}, {"α_a", alphaA}}, Ln(dz / dw) * 1.75L * 0.02L + 3.5L / (alphaA * dw),
                                "");
        const Real D = rec.Step("człon na powierzchni rury", "D = {B}·{d_z}", {{"B", B}, {"d_z", dz}}, B * dz, "m");
        // The ice adds its own resistance ln(d_l/d_z) to B at the outer face. For the defaults
        // (0.8473 + 0.0344)·0.07 ≈ 0.0617 m.
        const Real E = rec.Step("człon na powierzchni lodu", "E = (ln({d_l}/{d_z}) + {B})·{d_l}",
                                {{"d_l", dl}, {"d_z", dz}, {"B", B}}, (Ln(dl / dz) + B) * dl, "m");
        // Each cubic metre gives up its heat of freezing and is then cooled to t_s. At −5 °C this
        // is (10450 + 333000)·900 ≈ 3.09·10^8 J/m³.
        const Real ql = rec.Step("ciepło odbierane od 1 m³ lodu (krzepnięcie i ochłodzenie do t_s)",
                                 "q_l = ((0 − {t_s})·2090 + 333000)·900", {{"t_s", ts}},
                                 ((0 - ts) * 2090 + 333000) * 900, "J/m³");  // J/m³ of ice
        // The closed form of the integral of (ln(d/d_z) + B)·d over the diameter from d_z to d_l,
        // which sums the growing resistance over all the ice laid down. The defaults give 0.000935
        // + 0.000210 ≈ 0.00114 m²; the second part adds because D − d_z/2 is negative there.
        const Real bracket = rec.Step("człon geometryczny warstwy lodu",
                                      "G_l = ({E} − {d_l}·0.5)·{d_l}·0.5 − ({D} − {d_z}·0.5)·{d_z}·0.5",
                                      {{"E", E}, {"d_l", dl}, {"D", D}, {"d_z", dz}},
                                      (E - dl * 0.5L) * dl * 0.5L - (D - dz * 0.5L) * dz * 0.5L, "m²");
        // The driving difference runs from the ice front at 0 °C to the boiling ammonia, not to
        // the tube surface, because B already contains the wall and the boiling side. The defaults
        // give 3.09·10^8·0.00114/(10·25200) ≈ 1.40 h.
        const Real tau2 = rec.Step("czas wymrożenia warstwy lodu", "τ_2 = {q_l}·{G_l}/((0 − {t_0})·25200)",
                                   {{"q_l", ql}, {"G_l", bracket}, {"t_0", t0}},
                                   ql * bracket / ((0 - t0) * 25200), "h");
        win.Show(freezingTime, tau2);

        // The stages do not overlap, so the times simply add: about 0.44 + 1.40 = 1.84 h for the
        // defaults.
        win.Show(totalTime, rec.Step("czas całkowity", "τ = {τ_1} + {τ_2}", {{"τ_1", tau1}, {"τ_2", tau2}},
                                     tau1 + tau2, "h"));
    };
    return w;
}

}  // namespace r717::kalvento
