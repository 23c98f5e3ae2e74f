/*
 * Builds the window for superheated vapour and, while computing, writes a worked record of the
 * calculation. Temperature and pressure are checked against the validity region, then the
 * temperature is compared with the saturation temperature at that pressure. For a superheated
 * state the density is found first, and volume, energy, enthalpy and entropy all follow from it.
 * The values pass through the record's Step and Property calls on their way to the labels, so
 * those calls are part of the data path even when recording is off.
 */
#include "tables/superheated_window.h"

#include <array>
#include <string>
#include <utility>

#include "common/limits.h"
#include "common/number_text.h"
#include "superheated/superheated.h"

namespace r717::tables {

namespace {

const Quantity kTemperature{"temperatura", Gender::Feminine, "°C", units::one, true};
// Ranges and messages are in bar; pascals appear only after the checks.
const Quantity kPressure{"ciśnienie", Gender::Neuter, "bar"};

// The notes on the limits of the validity region: object name and text.
std::array<std::pair<std::string, std::string>, 4> ValidityLimits(char sep) {
    return {{
        {"Label11", "p1 = " + LimitNumber(kSuperheatedPMin, sep) + " bar"},
        {"Label12", "T1 = " + LimitNumber(kSuperheatedTMin, sep) + " °C"},
        {"Label13", "p2 = " + LimitNumber(kSuperheatedPMax, sep) + " bar"},
        {"Label14", "T2 = " + LimitNumber(kSuperheatedTMax, sep) + " °C"},
    }};
}

}  // namespace

// Rounds by formatting to text and parsing it back, so the result is exactly what a reader of that
// text would get: 10.0004 becomes 10. Both steps must use the same separator, or the parse would
// not understand the text.
Real RoundToPattern000(Real value, char sep) {
    // Three decimals; the significant digits never limit a temperature.
    return ParseNumber(FormatFixed(value.value(), 30, 3, sep), sep);
}

WindowSpec MakeSuperheatedWindow(const SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm4";
    w.caption = "Własności pary przegrzanej";
    w.width = 534;
    w.height = 302;
    w.inputGroup = "Parametry";
    w.computeName = "Button1";
    w.exitName = "Button2";
    const auto temperature = w.Input("Edit1", "Temperatura [°C]", "10");
    const auto pressure = w.Input("Edit2", "Ciśnienie bezwzględne [bar]", "1");
    // The validity region, in bold red; the limits are written again at
    // creation, with the locale's separator.
    w.notes = {
        {"", "Obliczenia są ważne w obszarze", true},
        {"", "zmienności parametrów pary przegrzanej:", true},
    };
    // Uses a point for now; the names returned with the texts let the creation handler find the
    // same notes again.
    for (const auto& [name, text] : ValidityLimits('.')) w.notes.push_back({name, text, true});
    w.onCreate = [](WindowAccess& win) {
        for (const auto& [name, text] : ValidityLimits(win.DecimalSeparator())) win.SetText(name, text);
    };
    w.resultGroup = "Własności";
    const auto volume = w.Result("Label4", "Objętość właściwa [m³/kg]", 6, 4);
    const auto energy = w.Result("Label6", "Energia wewnętrzna [kJ/kg]", 6, 1, units::kJ);
    const auto enthalpy = w.Result("Label8", "Entalpia właściwa [kJ/kg]", 6, 1, units::kJ);
    const auto entropy = w.Result("Label10", "Entropia właściwa [kJ/(kg·K)]", 6, 4, units::kJ);
    const SatProperties* sat = &properties;
    w.onCompute = [=](WindowAccess& win) {
        const Real t = win.Read(temperature);  // °C
        const Real bar = win.Read(pressure);
        RangeChecks check(win);
        // The temperature comes first and the || stops there if it fails, so at most one range
        // message appears per run.
        if (!check.Within(t, kTemperature, kSuperheatedTMin, kSuperheatedTMax) ||
            !check.Within(bar, kPressure, kSuperheatedPMin, kSuperheatedPMax))
            return;
        // The saturation temperature as the window would show it; a
        // temperature equal to it counts as superheated.
        Working& rec = win.Record();
        // The description of the state is built only for an active record; the saturation
        // temperature is needed either way. SatTemperature takes bar.
        const Real tsTable = rec.Property("temperatura nasycenia t_s", rec.Active() ? rec.At("p", bar, "bar") : "",
                                          sat->SatTemperature(bar), "°C", kSourceSaturation);
        // Rounding decides borderline input: with 10.0004 °C from the table and 10 °C typed, ts
        // becomes 10 and the state is accepted, while the unrounded value would refuse it.
        const Real ts = rec.Step("temperatura nasycenia zaokrąglona do 0,001 °C, jak ją pokazuje okno",
                                 "t_s = zaokr({t_tab}; 0.001)", {{"t_tab", tsTable}},
                                 RoundToPattern000(tsTable, win.DecimalSeparator()), "°C");
        // Strictly greater, so equality passes on to the vapour model.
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
        // From here on the model works in Pa and K, while t and bar are kept for the texts of the
        // record.
        const Real p = rec.Step("ciśnienie bezwzględne", "p = {p_bar}·10^5", {{"p_bar", bar}},
                                bar * units::bar.toBase, "Pa");
        const Real T = rec.Step("temperatura bezwzględna", "T = {t} + 273.15", {{"t", t}}, t + kKelvinOffset, "K");
        // Everything below depends on this density. Passing the record lets the density
        // calculation enter its own steps.
        const Real rho = SuperheatedDensity(T, p, &rec);
        const std::string at = rec.Active() ? rec.At("t", t, "°C") + ", " + rec.At("p", bar, "bar") : std::string();
        // The model's values as properties of the state t, p.
        auto model = [&rec, &at](const char* quantity, Real value, const char* unit) {
            return rec.Property(quantity, at, value, unit, kSourceVapourModel);
        };
        // The inner Step records the formula and the outer model call the finished property; the
        // value then reaches the label.
        win.Show(volume, model("objętość właściwa v", rec.Step("objętość właściwa", "v = 1/{ρ}", {{"ρ", rho}},
                                                                1 / rho, "m³/kg"),
                               "m³/kg"));
        // Kept in a variable because the recorded formula for the enthalpy refers to it.
        const Real u = model("energia wewnętrzna właściwa u", SuperheatedEnergy(T, rho, &rec), "J/kg");
        win.Show(energy, u);
        // The record explains h as u + p/ρ, but the number itself comes from SuperheatedEnthalpy,
        // which is called without the record.
        win.Show(enthalpy, model("entalpia właściwa h",
                                 rec.Step("entalpia właściwa", "h = {u} + {p}/{ρ}", {{"u", u}, {"p", p}, {"ρ", rho}},
                                          SuperheatedEnthalpy(T, p, rho), "J/kg"),
                                 "J/kg"));
        // Here the function gets the record itself, so no Step is wrapped around it.
        win.Show(entropy, model("entropia właściwa s", SuperheatedEntropy(T, p, rho, &rec), "J/(kg·K)"));
    };
    return w;
}

}  // namespace r717::tables
