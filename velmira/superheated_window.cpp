#include "velmira/superheated_window.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/limits.h"
#include "common/number_text.h"
#include "ammonia/eos/eos.h"
#include "ammonia/program_model.h"
#include "velmira/vapour_model.h"

namespace r717::velmira {

namespace {

// The notes on the limits of the validity region: object name and text.
std::array<std::pair<std::string, std::string>, 4> ValidityLimits(char sep) {
    return {{
        {"Label11", "p1 = " + LimitNumber(kSuperheatedPMin, sep) + " bar"},
        {"Label12", "T1 = " + LimitNumber(kSuperheatedTMin, sep) + " °C"},
        {"Label13", "p2 = " + LimitNumber(kSuperheatedPMax, sep) + " bar"},
        {"Label14", "T2 = " + LimitNumber(kSuperheatedTMax, sep) + " °C"},
    }};
}

// The properties of (T, p) from the reference equation, the range checked
// first; nothing is written unless every property is found.
struct ReferenceControls {
    InputId temperature;  // named by the range message
    ResultId volume, energy, enthalpy, entropy;
    NoteId note;  // c_p and w
};

void ComputeReference(WindowAccess& win, Real t, Real bar, const ReferenceControls& shown) {
    const char sep = win.DecimalSeparator();
    RangeChecks check(win, kReferenceOutOfRange);
    const Real T = t + kKelvinOffset;
    if (!(T >= eos::kMinTemperature && T <= eos::kMaxTemperature)) {
        check.FailWithin(shown.temperature, eos::kMinTemperature - kKelvinOffset,
                         eos::kMaxTemperature - kKelvinOffset);
        return;
    }
    // In bar: a number of any size is compared, none overflows.
    const long double maxBar = eos::kMaxPressure * units::bar.fromBase;
    if (!(bar > 0 && bar <= maxBar)) {
        check.Fail("ciśnienie od 0 (wyłącznie) do " + LimitNumber(maxBar, sep) + " bar");
        return;
    }
    Working& rec = win.Record();
    const Real p = rec.Step("ciśnienie bezwzględne", "p = {p_bar}·10^5", {{"p_bar", bar}}, bar * units::bar.toBase,
                            "Pa");
    rec.Step("temperatura bezwzględna", "T = {t} + 273.15", {{"t", t}}, T, "K");
    const eos::PointTP point = eos::PropertiesTP(T, p);
    const std::string at = rec.At("t", t, "°C") + ", " + rec.At("p", bar, "bar");
    auto reference = [&rec, &at](const char* quantity, Real value, const char* unit) {
        return rec.Property(quantity, at, value, unit, kSourceReference);
    };
    if (point.region == eos::Region::Liquid) {
        rec.Assumption("Przy tym ciśnieniu stan leży po stronie cieczy linii nasycenia równania referencyjnego.");
        win.Message(kNotSuperheated);
        return;
    }
    rec.Assumption(point.region == eos::Region::Supercritical
                       ? "Stan nadkrytyczny (T ≥ T_c i p ≥ p_c równania referencyjnego)."
                       : "Para: ciśnienie nie większe od ciśnienia nasycenia równania referencyjnego w tej temperaturze.");
    reference("gęstość ρ (z równania stanu przy T, p)", point.rho, "kg/m³");
    const eos::State state = eos::StateTRho(T, point.rho);
    win.Show(shown.volume, rec.Step("objętość właściwa", "v = 1/{ρ}", {{"ρ", state.rho}}, 1 / state.rho, "m³/kg"));
    win.Show(shown.energy, reference("energia wewnętrzna właściwa u", state.u, "J/kg"));
    win.Show(shown.enthalpy, reference("entalpia właściwa h", state.h, "J/kg"));
    win.Show(shown.entropy, reference("entropia właściwa s", state.s, "J/(kg·K)"));
    reference("ciepło właściwe c_p", state.cp, "J/(kg·K)");
    reference("prędkość dźwięku w", state.w, "m/s");
    win.SetText(shown.note, "c_p = " + FormatFixed((state.cp * units::kJ.fromBase).value(), 6, 4, sep) +
                                " kJ/(kg·K), w = " + FormatFixed(state.w.value(), 6, 1, sep) + " m/s");
}

}  // namespace

Real RoundToPattern000(Real value, char sep) {
    // Three decimals; the significant digits never limit a temperature.
    return ParseNumber(FormatFixed(value.value(), 30, 3, sep), sep);
}

WindowSpec MakeSuperheatedWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm4";
    w.caption = "Własności pary przegrzanej";
    w.width = 534;
    w.height = 302;
    w.inputGroup = "Parametry";
    w.computeName = "Button1";
    w.exitName = "Button2";
    const auto temperature =
        w.Input({.name = "Edit1", .label = "Temperatura [°C]", .defaultText = "10",
                 .range = {.text = "temperatura", .gender = Gender::Feminine, .temperature = true}});
    const auto pressure = w.Input({.name = "Edit2", .label = "Ciśnienie bezwzględne [bar]", .defaultText = "1",
                                   .range = {.text = "ciśnienie", .gender = Gender::Neuter}});
    const auto reference = DeclareVapourModel(w);
    // The validity region, in bold red; the limits are written again at
    // creation, with the locale's separator.
    w.Note({.text = "Obliczenia są ważne w obszarze", .warning = true});
    w.Note({.text = "zmienności parametrów pary przegrzanej:", .warning = true});
    std::vector<NoteId> limitNotes;
    for (const auto& [name, text] : ValidityLimits('.'))
        limitNotes.push_back(w.Note({.name = name, .text = text, .warning = true}));
    w.onCreate = [limitNotes](WindowAccess& win) {
        const auto limits = ValidityLimits(win.DecimalSeparator());
        for (std::size_t i = 0; i < limits.size(); ++i) win.SetText(limitNotes[i], limits[i].second);
    };
    w.resultGroup = "Własności";
    const auto volume = w.Result("Label4", "Objętość właściwa [m³/kg]", 6, 4);
    const auto energy = w.Result("Label6", "Energia wewnętrzna [kJ/kg]", 6, 1, units::kJ);
    const auto enthalpy = w.Result("Label8", "Entalpia właściwa [kJ/kg]", 6, 1, units::kJ);
    const auto entropy = w.Result("Label10", "Entropia właściwa [kJ/(kg·K)]", 6, 4, units::kJ);
    const auto referenceNote = w.Note({.name = kReferenceNote, .inResults = true, .lines = 1});
    const ammonia::SatProperties* sat = &properties;
    w.onCompute = [=](WindowAccess& win) {
        const Real t = win.Read(temperature);  // °C
        const Real bar = win.Read(pressure);
        if (win.IsChecked(reference)) {
            ComputeReference(win, t, bar,
                             {.temperature = temperature,
                              .volume = volume,
                              .energy = energy,
                              .enthalpy = enthalpy,
                              .entropy = entropy,
                              .note = referenceNote});
            return;
        }
        RangeChecks check(win);
        if (!check.Within(t, temperature, kSuperheatedTMin, kSuperheatedTMax) ||
            !check.Within(bar, pressure, kSuperheatedPMin, kSuperheatedPMax))
            return;
        // The saturation temperature as the window would show it; a
        // temperature equal to it counts as superheated.
        Working& rec = win.Record();
        const Real tsTable = rec.Property("temperatura nasycenia t_s", rec.At("p", bar, "bar"),
                                          sat->SatTemperature(bar), "°C", kSourceSaturation);
        const Real ts = rec.Step("temperatura nasycenia zaokrąglona do 0,001 °C, jak ją pokazuje okno",
                                 "t_s = zaokr({t_tab}; 0.001)", {{"t_tab", tsTable}},
                                 RoundToPattern000(tsTable, win.DecimalSeparator()), "°C");
        if (ts > t) {
            if (rec.Active())
                rec.Assumption("t = " + rec.Number(t.value()) + " °C < t_s = " + rec.Number(ts.value()) +
                               " °C: stan poniżej temperatury nasycenia przy tym ciśnieniu, to nie para przegrzana.");
            win.Message(kNotSuperheated);
            return;
        }
        if (rec.Active())
            rec.Assumption("t = " + rec.Number(t.value()) + " °C ≥ t_s = " + rec.Number(ts.value()) +
                           " °C: para przegrzana. Obszar ważności modelu pary przegrzanej: " +
                           LimitNumber(kSuperheatedTMin, rec.DecimalSeparator()) + " … " +
                           LimitNumber(kSuperheatedTMax, rec.DecimalSeparator()) + " °C, " +
                           LimitNumber(kSuperheatedPMin, rec.DecimalSeparator()) + " … " +
                           LimitNumber(kSuperheatedPMax, rec.DecimalSeparator()) + " bar (sprawdzony).");
        const Real p = rec.Step("ciśnienie bezwzględne", "p = {p_bar}·10^5", {{"p_bar", bar}},
                                bar * units::bar.toBase, "Pa");
        const Real T = rec.Step("temperatura bezwzględna", "T = {t} + 273.15", {{"t", t}}, t + kKelvinOffset, "K");
        const Real rho = ammonia::SuperheatedDensity(T, p, &rec);
        const std::string at = rec.At("t", t, "°C") + ", " + rec.At("p", bar, "bar");
        // The model's values as properties of the state t, p.
        auto model = [&rec, &at](const char* quantity, Real value, const char* unit) {
            return rec.Property(quantity, at, value, unit, kSourceVapourModel);
        };
        win.Show(volume, model("objętość właściwa v", rec.Step("objętość właściwa", "v = 1/{ρ}", {{"ρ", rho}},
                                                                1 / rho, "m³/kg"),
                               "m³/kg"));
        const Real u = model("energia wewnętrzna właściwa u", ammonia::SuperheatedEnergy(T, rho, &rec), "J/kg");
        win.Show(energy, u);
        win.Show(enthalpy, model("entalpia właściwa h",
                                 rec.Step("entalpia właściwa", "h = {u} + {p}/{ρ}", {{"u", u}, {"p", p}, {"ρ", rho}},
                                          u + p / rho, "J/kg"),
                                 "J/kg"));
        win.Show(entropy, model("entropia właściwa s", ammonia::SuperheatedEntropy(T, p, rho, &rec), "J/(kg·K)"));
        // The note of the reference's c_p and w goes with its results.
        if (!win.Text(referenceNote).empty()) win.SetText(referenceNote, "");
    };
    return w;
}

}  // namespace r717::velmira
