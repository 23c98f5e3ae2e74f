/*
 * Describes the superheated-vapour window and connects its inputs to the calculation. Labels and
 * notes are declared first and their ids kept; the handlers copy those ids and use them once the
 * window exists. A compute reads temperature and pressure, runs the model chosen at that moment,
 * and either shows the returned message and stops or fills the labels. Which further properties
 * exist depends on the model, so their ids and values run as two parallel lists, with a
 * placeholder text for a missing value.
 */
#include "velmira/superheated_window.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ammonia/program_model.h"
#include "common/limits.h"
#include "common/number_text.h"
#include "velmira/superheated.h"
#include "velmira/vapour_model.h"

namespace r717::velmira {

namespace {

// The notes on the limits of the validity region of the program's model:
// object name and text.
std::array<std::pair<std::string, std::string>, 4> ValidityLimits(char sep) {
    // The order of the entries matters: the notes are created in it and later rewritten by index.
    return {{
        {"Label11", "p1 = " + LimitNumber(ammonia::kSuperheatedPMin, sep) + " bar"},
        {"Label12", "T1 = " + LimitNumber(ammonia::kSuperheatedTMin, sep) + " °C"},
        {"Label13", "p2 = " + LimitNumber(ammonia::kSuperheatedPMax, sep) + " bar"},
        {"Label14", "T2 = " + LimitNumber(ammonia::kSuperheatedTMax, sep) + " °C"},
    }};
}

const char* PhaseText(ammonia::Phase phase) {
    switch (phase) {
        case ammonia::Phase::Liquid:
            return "Stan: ciecz sprężona (poniżej temperatury nasycenia)";
        case ammonia::Phase::Vapour:
            return "Stan: para przegrzana";
        case ammonia::Phase::Supercritical:
            // Leaves the switch for the return at the end, so the function has a text to give for
            // any value of phase.
            break;
    }
    return "Stan: płyn nadkrytyczny (powyżej temperatury i ciśnienia krytycznego)";
}

// The note of correlations used beyond the range they were fitted in;
// empty within it.
std::string BeyondFitText(const ammonia::TransportProperties& t, char sep) {
    // The limits are held in pascals and shown in bar, so a limit of 50000000 Pa is written as 500
    // bar.
    auto bar = [sep](Real p) { return LimitNumber((p * units::bar.fromBase).value(), sep) + " bar"; };
    std::string text;
    if (t.viscosityExtrapolated) text = "Lepkość ekstrapolowana: korelację dopasowano do " + bar(t.viscosityMaxP) + ".";
    // Either sentence can stand alone; the joining space is added only when the viscosity sentence
    // precedes this one. The temperature limit is held in kelvin and shown in °C.
    if (t.conductivityExtrapolated)
        text += std::string(text.empty() ? "" : " ") + "Przewodzenie ciepła ekstrapolowane: korelację dopasowano do " +
                LimitNumber((t.conductivityMaxT - kKelvinOffset).value(), sep) + " °C i " + bar(t.conductivityMaxP) +
                ".";
    return text;
}

}  // namespace

WindowSpec MakeSuperheatedWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm4";
    w.id = "velmira.superheated";
    w.caption = "Własności pary przegrzanej";
    w.width = 534;
    w.height = 302;
    w.inputGroup = "Parametry";
    w.computeName = "Button1";
    w.exitName = "Button2";
    const auto temperature = w.Input("Edit1", "Temperatura [°C]", "10");
    const auto pressure = w.Input("Edit2", "Ciśnienie bezwzględne [bar]", "1");
    // Held by a shared pointer because the compute handler copies it and still needs the object
    // after this function has returned.
    const auto model = std::make_shared<ModelChoice>(w, properties);
    // The validity region, in bold red; the limits are written again at
    // creation, with the locale's separator.
    w.Note({.text = "Obliczenia są ważne w obszarze", .warning = true});
    w.Note({.text = "zmienności parametrów pary przegrzanej:", .warning = true});
    // Filled in the order of ValidityLimits, so limitNotes[i] always belongs to entry i of a newly
    // built array.
    std::vector<NoteId> limitNotes;
    for (const auto& [name, text] : ValidityLimits('.'))
        limitNotes.push_back(w.Note({.name = name, .text = text, .warning = true}));
    w.onCreate = [limitNotes](WindowAccess& win) {
        const auto limits = ValidityLimits(win.DecimalSeparator());
        for (std::size_t i = 0; i < limits.size(); ++i) win.SetText(limitNotes[i], limits[i].second);
    };
    w.resultGroup = "Własności";
    const SuperheatedFormats& f = kSuperheatedShown;
    // Captures w by reference, which is enough because it is called only while this function runs.
    auto result = [&w](const char* name, const char* caption, const ValueFormat& format, Unit unit = units::one) {
        return w.Result(name, caption, format.precision, format.decimals, unit);
    };
    const auto volume = result("Label4", "Objętość właściwa [m³/kg]", f.volume);
    const auto energy = result("Label6", "Energia wewnętrzna [kJ/kg]", f.energy, units::kJ);
    const auto enthalpy = result("Label8", "Entalpia właściwa [kJ/kg]", f.enthalpy, units::kJ);
    const auto entropy = result("Label10", "Entropia właściwa [kJ/(kg·K)]", f.entropy, units::kJ);
    // Where the model gives them (the reference equation and correlations).
    const std::vector<ResultId> further = {
        result("LabelCp", "Ciepło właściwe cp [kJ/(kg·K)]", f.cp, units::kJ),
        result("LabelCv", "Ciepło właściwe cv [kJ/(kg·K)]", f.cv, units::kJ),
        result("LabelKappa", "Stosunek κ = cp/cv", f.kappa),
        result("LabelW", "Prędkość dźwięku [m/s]", f.soundSpeed),
        result("LabelEta", "Lepkość dynamiczna [10⁻⁶ Pa·s]", f.viscosity, units::micro),
        result("LabelNu", "Lepkość kinematyczna [10⁻⁶ m²/s]", f.kinematicViscosity, units::micro),
        result("LabelLambda", "Współcz. przewodzenia ciepła [10⁻³ W/(m·K)]", f.conductivity, units::milli),
        result("LabelPr", "Liczba Prandtla", f.prandtl),
    };
    w.resultGroups = {{.caption = "Własności", .count = 4},
                      {.caption = "Własności kaloryczne i transportowe", .count = 8}};
    const NoteId phase = w.Note({.name = kPhaseLabel, .inResults = true, .lines = 1});
    const NoteId note = w.Note({.name = kFurtherNote, .text = kNeedsReference, .inResults = true, .lines = 3});
    // Until a calculation has run, the further labels show kNotGiven, in keeping with the
    // kNeedsReference text the note starts with.
    w.onCreate = [limitNotes, further](WindowAccess& win) {
        const auto limits = ValidityLimits(win.DecimalSeparator());
        for (std::size_t i = 0; i < limits.size(); ++i) win.SetText(limitNotes[i], limits[i].second);
        for (const ResultId& id : further) win.SetText(id, kNotGiven);
    };
    w.onCompute = [=](WindowAccess& win) {
        const Real t = win.Read(temperature);  // °C
        const Real bar = win.Read(pressure);
        const char sep = win.DecimalSeparator();
        const SuperheatedResult r = ComputeSuperheated(model->Chosen(win), t, bar, sep, win.Record());
        // A refused state has nothing but its message, so the handler stops before touching any
        // label and the earlier results stay.
        if (!r.message.empty()) {
            win.Message(r.message);
            return;
        }
        // The only result written with ShowFixed: its decimals depend on the model, the volume and
        // the phase, while the others keep the decimals they were declared with.
        win.ShowFixed(volume, r.v, f.volume.precision, VolumeDecimals(model->Chosen(win), r.v, r.state.phase));
        win.Show(energy, r.state.u);
        win.Show(enthalpy, r.state.h);
        win.Show(entropy, r.state.s);
        const FurtherProperties& x = r.further;
        // Listed in the order of the ids in further, since the loop below pairs the two by index.
        const std::optional<Real> values[] = {x.cp, x.cv, x.kappa, x.w, x.eta, x.nu, x.lambda, x.prandtl};
        bool any = false;
        for (std::size_t i = 0; i < further.size(); ++i) {
            if (values[i]) {
                win.Show(further[i], *values[i]);
                any = true;
            } else {
                // Written on every calculation, so that a number from an earlier model does not
                // remain beside the new results.
                win.SetText(further[i], kNotGiven);
            }
        }
        win.SetText(phase, PhaseText(r.state.phase));
        // Three cases: no further value at all gives the hint that another model is needed;
        // transport properties give the extrapolation note, which is empty within the fitted
        // range; otherwise the note is cleared.
        win.SetText(note, !any ? kNeedsReference : x.transport ? BeyondFitText(*x.transport, sep) : "");
    };
    return w;
}

}  // namespace r717::velmira
