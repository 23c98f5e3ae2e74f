// The property tables (velmira/property_table.h) without any toolkit: each
// row against the single-state windows driven through their handlers, the
// refusals of ranges that cannot be tabulated, and the texts for the
// clipboard and the CSV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "ammonia/eos/eos.h"
#include "ammonia/eos/transport.h"
#include "ammonia/reference_model.h"
#include "velmira/property_table.h"
#include "velmira/saturated_windows.h"
#include "velmira/superheated.h"
#include "velmira/superheated_window.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

using velmira::TableKind;
using VapourModel = ammonia::VapourModelPtr;

velmira::PropertyTable Make(TableKind kind, const std::string& from, const std::string& to, const std::string& step,
                           char sep, const std::string& pressure = "1", VapourModel model = DataProgramModel()) {
    return velmira::MakePropertyTable({kind, model, from, to, step, pressure}, DataProperties(), sep);
}

// The text typed into a single-state window for a row's key.
std::string Typed(const velmira::PropertyTable& table, int row, char sep) {
    return FormatGeneral(table.Cell(row, 0).number, 15, sep);
}

// The text with "." as the separator given.
std::string Local(std::string text, char sep) {
    for (char& ch : text)
        if (ch == '.') ch = sep;
    return text;
}

// A column of the saturation table and the label of a window that shows it.
struct Shown {
    int column;
    const char* label;
};
// Thermodynamic window (TForm5); the pressure's column, 1, is the first
// (0) in a table by pressure.
const Shown kThermo[] = {{1, "Label2"},  {2, "Label6"},  {3, "Label8"},  {4, "Label10"}, {5, "Label12"},
                         {6, "Label22"}, {7, "Label24"}, {8, "Label26"}, {9, "Label30"}, {10, "Label14"}};
// Transport window (TForm7).
const Shown kTransport[] = {{11, "Label4"},  {12, "Label6"},  {13, "Label8"},  {14, "Label10"}, {15, "Label12"},
                            {16, "Label14"}, {17, "Label18"}, {18, "Label22"}, {19, "Label24"}, {20, "Label36"},
                            {21, "Label38"}, {22, "Label40"}, {23, "Label26"}, {24, "Label28"}, {25, "Label30"},
                            {26, "Label32"}, {27, "Label34"}};

// Every row of a saturation table equals what the two windows show for the
// same temperature or pressure typed; where the transport window refuses
// the state, the transport cells are empty.
TEST(PropertyTable, SaturationRowsEqualTheSingleStateWindows) {
    struct Case {
        TableKind kind;
        const char* from;
        const char* to;
        const char* step;
        int rows;
    };
    const Case cases[] = {
        // -70 + 20 · 10,1 = 132: the last row is the end of the range.
        {TableKind::SaturationByTemperature, "-70", "132", "10.1", 21},
        {TableKind::SaturationByTemperature, "-48", "-47", "0.05", 21},
        {TableKind::SaturationByPressure, "0.109", "112.98", "2.35", 49},
        {TableKind::SaturationByPressure, "0.459", "0.5", "0.001", 42},
    };
    for (char sep : {',', '.'}) {
        for (const Case& c : cases) {
            const std::string from = Local(c.from, sep), to = Local(c.to, sep), step = Local(c.step, sep);
            const bool byPressure = c.kind == TableKind::SaturationByPressure;
            const velmira::PropertyTable table = Make(c.kind, from, to, step, sep);
            ASSERT_EQ(table.rows, c.rows) << c.from << " … " << c.to;
            ASSERT_EQ(table.Columns(), 28);
            RecordingWindow thermo(velmira::MakeSaturatedThermoWindow(DataProperties()), sep);
            RecordingWindow transport(velmira::MakeSaturatedTransportWindow(DataProperties()), sep);
            thermo.Open();
            transport.Open();
            const char* radio = byPressure ? "RadioButton2" : "RadioButton1";
            const char* edit = byPressure ? "Edit2" : "Edit1";
            int transportRows = 0;
            for (int row = 0; row < table.rows; ++row) {
                const std::string typed = Typed(table, row, sep);
                SCOPED_TRACE(std::string(byPressure ? "p = " : "t = ") + typed);
                for (RecordingWindow* w : {&thermo, &transport}) {
                    w->Click(radio);
                    w->Type(edit, typed);
                    w->Press();
                }
                ASSERT_TRUE(thermo.Take().empty());
                for (const Shown& s : kThermo) {
                    const int column = byPressure && s.column == 1 ? 0 : s.column;
                    EXPECT_EQ(velmira::CellText(table, row, column, sep), thermo.Text(s.label)) << s.label;
                }
                const bool refused = !transport.Take().empty();
                for (const Shown& s : kTransport) {
                    const std::string expected = refused ? "" : transport.Text(s.label);
                    EXPECT_EQ(velmira::CellText(table, row, s.column, sep), expected) << s.label;
                }
                if (refused) continue;
                ++transportRows;
                if (!byPressure) {
                    EXPECT_EQ(velmira::CellText(table, row, 0, sep), transport.Text("Label2"));
                }
            }
            EXPECT_GT(transportRows, 0);
        }
    }
}

// The superheated table with the program's model equals the superheated
// window; a row the window calls "not superheated" stays, marked and empty.
TEST(PropertyTable, SuperheatedRowsEqualTheSuperheatedWindow) {
    const char* const labels[] = {"Label4", "Label6", "Label8", "Label10"};
    for (char sep : {',', '.'}) {
        for (const char* pressure : {"1", "12.5", "100"}) {
            const std::string bar = Local(pressure, sep);
            const velmira::PropertyTable table = Make(TableKind::Superheated, "-60", "170", Local("2.5", sep), sep, bar);
            ASSERT_EQ(table.rows, 93);
            RecordingWindow w(velmira::MakeSuperheatedWindow(DataProperties()), sep);
            w.Open();
            int below = 0;
            for (int row = 0; row < table.rows; ++row) {
                const std::string typed = Typed(table, row, sep);
                SCOPED_TRACE("p = " + bar + " bar, t = " + typed);
                w.Type("Edit1", typed);
                w.Type("Edit2", bar);
                w.Press();
                const auto reports = w.Take();
                if (!reports.empty()) {
                    ASSERT_EQ(reports[0].text, velmira::kNotSuperheated);
                    ++below;
                    EXPECT_STREQ(table.Cell(row, 5).word, velmira::kStateBelowSaturation);
                    for (int column = 1; column <= 4; ++column) EXPECT_EQ(velmira::CellText(table, row, column, sep), "");
                    continue;
                }
                EXPECT_STREQ(table.Cell(row, 5).word, velmira::kStateSuperheated);
                for (int column = 1; column <= 4; ++column)
                    EXPECT_EQ(velmira::CellText(table, row, column, sep), w.Text(labels[column - 1]))
                        << labels[column - 1];
            }
            // Saturation lies at about -33,6 °C, 31,8 °C and 125,2 °C.
            EXPECT_GT(below, 0);
            EXPECT_LT(below, table.rows);
        }
    }
}

// The reference equation: each row is PropertiesTP at its (T, p), the state
// column names the phase, over the equation's range beyond the program's
// region.
TEST(PropertyTable, ReferenceRowsAreTheEquationOfState) {
    struct Case {
        const char* pressure;
        const char* from;
        const char* to;
        const char* step;
        std::vector<const char*> states;  // first and last row
    };
    const Case cases[] = {
        {"10", "-77.65", "451.85", "52.95", {velmira::kStateLiquid, velmira::kStateVapour}},
        {"200", "100", "200", "50", {velmira::kStateLiquid, velmira::kStateSupercritical}},
        {"0.001", "-70", "-60", "10", {velmira::kStateVapour, velmira::kStateVapour}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressure);
        const velmira::PropertyTable table =
            Make(TableKind::Superheated, c.from, c.to, c.step, '.', c.pressure, ammonia::ReferenceModel());
        ASSERT_GE(table.rows, 2);
        const int state = table.Columns() - 1;
        EXPECT_STREQ(table.Cell(0, state).word, c.states[0]);
        EXPECT_STREQ(table.Cell(table.rows - 1, state).word, c.states[1]);
        for (int row = 0; row < table.rows; ++row) {
            const long double t = table.Cell(row, 0).number;
            const Real T = std::clamp(Real(t + kKelvinOffset), Real(eos::kMinTemperature), Real(eos::kMaxTemperature));
            const eos::PointTP point = eos::PropertiesTP(T, ParseNumber(c.pressure, '.') * Real(100000));
            // The values at the solved density, to its last digits.
            auto near = [](long double cell, Real value) {
                EXPECT_NEAR(cell, value.value(), 1e-13L * (1 + fabsl(value.value())));
            };
            near(table.Cell(row, 1).number, point.rho);
            near(table.Cell(row, 2).number, 1 / point.rho);
            near(table.Cell(row, 4).number, point.h * Real(0.001L));
            near(table.Cell(row, 5).number, point.s * Real(0.001L));
        }
    }
    // The last row of the first case is the top of the range: 451,85 °C.
    const velmira::PropertyTable top =
        Make(TableKind::Superheated, "-77.65", "451.85", "52.95", '.', "10", ammonia::ReferenceModel());
    EXPECT_EQ(velmira::CellText(top, top.rows - 1, 0, ','), "451,85");
}

// The column of a table by its caption, or -1.
int ColumnOf(const velmira::PropertyTable& table, const std::string& caption) {
    for (int c = 0; c < table.Columns(); ++c)
        if (table.columns[static_cast<std::size_t>(c)].caption == caption) return c;
    return -1;
}

// The further properties' columns of the superheated and subcooled tables,
// their units' factors and the member of the window's calculation.
struct FurtherColumn {
    const char* caption;
    const char* unit;
    std::optional<Real> velmira::FurtherProperties::*value;
    long double fromBase;
};
const FurtherColumn kFurtherColumns[] = {
    {"Ciepło właściwe cp", "kJ/(kg·K)", &velmira::FurtherProperties::cp, 1e-3L},
    {"Ciepło właściwe cv", "kJ/(kg·K)", &velmira::FurtherProperties::cv, 1e-3L},
    {"Stosunek κ = cp/cv", "", &velmira::FurtherProperties::kappa, 1},
    {"Prędkość dźwięku w", "m/s", &velmira::FurtherProperties::w, 1},
    {"Lepkość dynamiczna η", "10⁻⁶ Pa·s", &velmira::FurtherProperties::eta, 1e6L},
    {"Lepkość kinematyczna ν", "10⁻⁶ m²/s", &velmira::FurtherProperties::nu, 1e6L},
    {"Współcz. przewodzenia ciepła λ", "10⁻³ W/(m·K)", &velmira::FurtherProperties::lambda, 1e3L},
    {"Liczba Prandtla Pr", "", &velmira::FurtherProperties::prandtl, 1},
};

// The superheated table on the reference has the superheated window's
// further results after s, each row its calculation's values; the
// subcooled table the same where the state is liquid, and at or above the
// saturation temperature (or the critical point) the row's temperature and
// state only. The program's model has none of these columns.
TEST(PropertyTable, FurtherColumnsAreTheSuperheatedWindows) {
    struct Case {
        TableKind kind;
        const char* pressure;
        const char* from;
        const char* to;
        const char* step;
        int liquid, above, supercritical;  // rows
    };
    const Case cases[] = {
        // t_s(10 bar) = 24,90 °C.
        {TableKind::Superheated, "10", "-70", "150", "5", 19, 0, 0},
        {TableKind::Subcooled, "10", "-70", "150", "5", 19, 26, 0},
        // Above p_c: liquid below T_c = 132,41 °C, then supercritical.
        {TableKind::Subcooled, "200", "100", "200", "2,5", 13, 0, 28},
        {TableKind::Subcooled, "0,001", "-70", "-60", "5", 0, 3, 0},
    };
    const ammonia::VapourModelPtr reference = ammonia::ReferenceModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind == TableKind::Subcooled ? "subcooled " : "superheated ") + c.pressure);
        const velmira::PropertyTable table = Make(c.kind, c.from, c.to, c.step, ',', c.pressure, reference);
        // The further columns where a row has them: none in a table
        // without a liquid row.
        const bool further = c.liquid > 0 || c.kind == TableKind::Superheated;
        ASSERT_EQ(table.Columns(), 6 + (further ? 8 : 0) + 1);
        EXPECT_EQ(table.columns[5].caption, "Entropia właściwa s");
        for (std::size_t k = 0; further && k < std::size(kFurtherColumns); ++k) {
            EXPECT_EQ(table.columns[6 + k].caption, kFurtherColumns[k].caption);
            EXPECT_EQ(table.columns[6 + k].unit, kFurtherColumns[k].unit);
        }
        const int state = table.Columns() - 1;
        const Real bar = ParseNumber(c.pressure, ',');
        int liquid = 0, above = 0, supercritical = 0;
        for (int row = 0; row < table.rows; ++row) {
            const Real t = table.Cell(row, 0).number;
            SCOPED_TRACE("t = " + FormatGeneral(t.value(), 10, '.'));
            Working none;
            const velmira::SuperheatedResult r = velmira::ComputeSuperheated(*reference, t, bar, ',', none);
            ASSERT_EQ(r.message, "");
            const std::string word = table.Cell(row, state).word;
            const bool filled = c.kind == TableKind::Superheated || r.state.phase == ammonia::Phase::Liquid;
            if (!filled) {
                const bool hot = r.state.phase == ammonia::Phase::Supercritical;
                EXPECT_EQ(word, hot ? velmira::kStateSupercritical : velmira::kStateAboveSaturation);
                ++(hot ? supercritical : above);
                for (int column = 1; column < state; ++column)
                    EXPECT_EQ(table.Cell(row, column).kind, velmira::TableCell::Kind::Empty) << column;
                continue;
            }
            liquid += r.state.phase == ammonia::Phase::Liquid;
            EXPECT_EQ(table.Cell(row, 1).number, r.state.rho.value());
            EXPECT_EQ(table.Cell(row, 4).number, (r.state.h * Real(0.001L)).value());
            for (std::size_t k = 0; k < std::size(kFurtherColumns); ++k) {
                const std::optional<Real>& value = r.further.*kFurtherColumns[k].value;
                ASSERT_TRUE(value) << kFurtherColumns[k].caption;
                EXPECT_EQ(table.Cell(row, static_cast<int>(6 + k)).number,
                          (*value * Real(kFurtherColumns[k].fromBase)).value())
                    << kFurtherColumns[k].caption;
            }
        }
        EXPECT_EQ(liquid, c.liquid);
        EXPECT_EQ(above, c.above);
        EXPECT_EQ(supercritical, c.supercritical);
    }
    // The program's model: v, u, h, s and the state only.
    const velmira::PropertyTable program = Make(TableKind::Superheated, "-30", "150", "10", ',', "1");
    EXPECT_EQ(program.Columns(), 6);
    for (const FurtherColumn& f : kFurtherColumns) EXPECT_EQ(ColumnOf(program, f.caption), -1) << f.caption;
    // A subcooled table needs a model with liquid.
    EXPECT_THROW(Make(TableKind::Subcooled, "-30", "20", "10", ',', "10"), std::logic_error);
}

// The saturation table with the transport columns of the reference: at each
// row the reference correlations and the equation at the equation's own
// saturated liquid and vapour (by pressure: at its saturation temperature
// of the pressure), on every row up to the critical point, in the units of
// the tables' columns; the surface tension and the isentropic exponent,
// which the reference does not give, empty. The thermodynamic columns stay
// the tables'.
TEST(PropertyTable, SaturationTransportFromTheReference) {
    const ammonia::VapourModelPtr reference = ammonia::ReferenceModel();
    auto make = [&](TableKind kind, const char* from, const char* to, const char* step,
                    velmira::TransportSource source) {
        velmira::TableInput input{kind, reference, from, to, step, ""};
        input.transport = source;
        return velmira::MakePropertyTable(input, DataProperties(), ',');
    };
    struct Column {
        int index;
        bool vapour;
        int what;  // 0 c_p, 1 c_v, 2 κ, 3 w, 4 λ, 5 η, 6 ν, 7 a, 8 Pr
        long double scale;
    };
    const Column columns[] = {{11, false, 0, 1e-3L}, {12, false, 4, 1},    {13, false, 5, 1e6L}, {14, false, 6, 1e6L},
                              {15, false, 7, 1e6L},  {16, false, 8, 1},    {18, true, 0, 1e-3L}, {19, true, 1, 1e-3L},
                              {20, true, 2, 1},      {22, true, 3, 1},     {23, true, 4, 1e3L},  {24, true, 5, 1e6L},
                              {25, true, 6, 1e6L},   {26, true, 7, 1e6L},  {27, true, 8, 1}};
    for (const TableKind kind : {TableKind::SaturationByTemperature, TableKind::SaturationByPressure}) {
        const bool byPressure = kind == TableKind::SaturationByPressure;
        const char* from = byPressure ? "0,109" : "-70";
        const char* to = byPressure ? "112,98" : "132";
        const char* step = byPressure ? "4,0" : "6";
        const velmira::PropertyTable tables = make(kind, from, to, step, velmira::TransportSource::Tables);
        const velmira::PropertyTable table = make(kind, from, to, step, velmira::TransportSource::Reference);
        ASSERT_EQ(table.Columns(), 28);
        ASSERT_EQ(table.rows, tables.rows);
        int outsideTables = 0;
        for (int row = 0; row < table.rows; ++row) {
            const long double key = table.Cell(row, 0).number;
            SCOPED_TRACE((byPressure ? "p = " : "t = ") + FormatGeneral(key, 10, '.'));
            for (int column = 0; column <= 10; ++column)
                EXPECT_EQ(velmira::CellText(table, row, column, ','), velmira::CellText(tables, row, column, ','));
            EXPECT_EQ(table.Cell(row, 17).kind, velmira::TableCell::Kind::Empty);  // σ
            EXPECT_EQ(table.Cell(row, 21).kind, velmira::TableCell::Kind::Empty);  // isentropic exponent
            outsideTables += tables.Cell(row, 11).kind == velmira::TableCell::Kind::Empty;
            // The equation's saturation at the row's temperature, or at the
            // pressure, through eos directly.
            Real T = key + kKelvinOffset;
            if (byPressure) T = reference->SaturationAtP(Real(key) * Real(1e5L))->t + kKelvinOffset;
            const eos::Saturation sat = eos::SaturationAtT(T);
            const eos::Transport phases[] = {eos::TransportTRho(T, sat.rhoLiquid), eos::TransportTRho(T, sat.rhoVapour)};
            for (const Column& c : columns) {
                const eos::Transport& p = phases[c.vapour];
                const Real values[] = {p.state.cp, p.state.cv, p.kappa, p.state.w, p.lambda,
                                       p.eta,      p.nu,       p.lambda / (p.state.rho * p.state.cp), p.prandtl};
                const long double expected = (values[c.what] * Real(c.scale)).value();
                EXPECT_NEAR(table.Cell(row, c.index).number, expected, 1e-12L * std::fabs(expected)) << c.index;
            }
        }
        EXPECT_GT(outsideTables, 0);  // the reference reaches beyond the tables' -48 … 116 °C
    }
}

// Continuity across the saturation line: the superheated table's vapour at
// a pressure just below the saturation pressure of the reference equation
// gives the saturation table's reference vapour columns, to within the
// change over that step.
TEST(PropertyTable, ReferenceTransportIsContinuousAtTheSaturationLine) {
    const ammonia::VapourModelPtr reference = ammonia::ReferenceModel();
    for (const char* t : {"-40", "0", "40", "100"}) {
        SCOPED_TRACE(t);
        velmira::TableInput input{TableKind::SaturationByTemperature, reference, t, t, "1", ""};
        input.transport = velmira::TransportSource::Reference;
        const velmira::PropertyTable saturated = velmira::MakePropertyTable(input, DataProperties(), '.');
        const Real ps = reference->SaturationAtT(ParseNumber(t, '.'))->p;
        const std::string bar = FormatGeneral((ps * Real(1e-5L) * Real(1 - 1e-9L)).value(), 18, '.');
        const velmira::PropertyTable vapour = Make(TableKind::Superheated, t, t, "1", '.', bar, reference);
        ASSERT_STREQ(vapour.Cell(0, vapour.Columns() - 1).word, velmira::kStateVapour);
        // c_p″, w″, λ″ (10⁻³ W/(m·K)), η″ (10⁻⁶ Pa·s) against c_p, w, λ, η.
        const std::pair<int, int> pairs[] = {{18, 6}, {22, 9}, {23, 12}, {24, 10}};
        for (const auto& [sat, vap] : pairs) {
            const long double a = saturated.Cell(0, sat).number, b = vapour.Cell(0, vap).number;
            EXPECT_NEAR(a, b, 1e-6L * a) << sat;
        }
    }
}

// Ranges that cannot be tabulated: each message names the field by its
// caption and says what it accepts; no table is made.
TEST(PropertyTable, RangesThatCannotBeTabulatedAreRefusedNamingTheField) {
    struct Case {
        TableKind kind;
        VapourModel model;
        const char* pressure;
        const char* from;
        const char* to;
        const char* step;
        const char* message;  // empty: accepted
    };
    const TableKind T = TableKind::SaturationByTemperature, P = TableKind::SaturationByPressure,
                    S = TableKind::Superheated;
    const VapourModel prog = DataProgramModel(), ref = ammonia::ReferenceModel();
    const Case cases[] = {
        {T, prog, "", "-71", "0", "1", "Zmienna poza zakresem: pole „Od [°C]” — temperatura nasycenia -70 … 132 °C."},
        {T, prog, "", "0", "132,5", "1", "Zmienna poza zakresem: pole „Do [°C]” — temperatura nasycenia -70 … 132 °C."},
        {T, prog, "", "20", "10", "1",
         "Zmienna poza zakresem: pole „Do [°C]” nie może być mniejsze od pola „Od [°C]” (20 °C)."},
        {T, prog, "", "0", "10", "0", "Zmienna poza zakresem: pole „Krok [°C]” musi być większe od 0 °C."},
        {T, prog, "", "0", "10", "-1", "Zmienna poza zakresem: pole „Krok [°C]” musi być większe od 0 °C."},
        {T, prog, "", "-70", "129,98", "0,02", ""},  // 10 000 rows
        {T, prog, "", "-70", "129,98", "0,0199",
         "Za dużo wierszy: pole „Krok [°C]” przy zakresie -70 … 129,98 °C nie może być mniejsze od 0,02 °C "
         "(tablica ma najwyżej 10 000 wierszy)."},
        {T, prog, "", "-70", "132", "1e-300", "Za dużo wierszy: pole „Krok [°C]”"},
        {T, prog, "", "10", "10", "1e300", ""},  // one row
        {T, prog, "", "abc", "10", "1", "Pole „Od [°C]”: „abc” nie jest liczbą."},
        {T, prog, "", "0", "", "1", "Pole „Do [°C]”: „” nie jest liczbą."},
        {T, prog, "", "0", "10", "0.5", "Pole „Krok [°C]”: „0.5” nie jest liczbą — wpisz 0,5."},
        {T, prog, "", "0", "10", "1e5000", "Pole „Krok [°C]”: „1e5000” nie jest liczbą."},
        {P, prog, "", "0,1", "1", "0,1",
         "Zmienna poza zakresem: pole „Od [bar]” — ciśnienie nasycenia 0,109 … 112,98 bar."},
        {P, prog, "", "1", "113", "1",
         "Zmienna poza zakresem: pole „Do [bar]” — ciśnienie nasycenia 0,109 … 112,98 bar."},
        {S, prog, "101", "0", "10", "1",
         "Zmienna poza zakresem: pole „Ciśnienie [bar]” — ciśnienie 0,109 … 100 bar."},
        {S, prog, "x", "0", "10", "1", "Pole „Ciśnienie [bar]”: „x” nie jest liczbą."},
        {S, prog, "1", "-61", "10", "1", "Zmienna poza zakresem: pole „Od [°C]” — temperatura -60 … 170 °C."},
        {S, prog, "1", "0", "171", "1", "Zmienna poza zakresem: pole „Do [°C]” — temperatura -60 … 170 °C."},
        {S, ref, "1", "-70", "300", "1", ""},  // beyond the program's region, within the equation's
        {S, ref, "0", "0", "10", "1",
         "Zmienna poza zakresem: pole „Ciśnienie [bar]” — ciśnienie musi być większe od 0 bar i nie większe "
         "od 10000 bar."},
        {S, ref, "10000,5", "0", "10", "1",
         "Zmienna poza zakresem: pole „Ciśnienie [bar]” — ciśnienie musi być większe od 0 bar i nie większe "
         "od 10000 bar."},
        {S, ref, "1", "-78", "10", "1", "Zmienna poza zakresem: pole „Od [°C]” — temperatura -77,65 … 451,85 °C."},
        {S, ref, "1", "0", "452", "1", "Zmienna poza zakresem: pole „Do [°C]” — temperatura -77,65 … 451,85 °C."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressure) + " | " + c.from + " | " + c.to + " | " + c.step);
        const std::string expected = c.message;
        try {
            const velmira::PropertyTable table =
                velmira::MakePropertyTable({c.kind, c.model, c.from, c.to, c.step, c.pressure}, DataProperties(), ',');
            EXPECT_EQ(expected, "") << "accepted, " << table.rows << " rows";
            EXPECT_GT(table.rows, 0);
        } catch (const velmira::TableInputError& e) {
            ASSERT_NE(expected, "") << "refused: " << e.what();
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
        }
    }
    EXPECT_EQ(Make(TableKind::SaturationByTemperature, "-70", "129,98", "0,02", ',').rows, velmira::kMaxTableRows);
}

// Each row's key is the decimal number typed for it, as its conversion
// gives it, not the sum of the steps with its rounding: -1 + 10 · 0,1 is 0.
TEST(PropertyTable, RowKeysAreTheDecimalNumbers) {
    struct Case {
        TableKind kind;
        const char* from;
        const char* to;
        const char* step;
        int decimals;
    };
    const Case cases[] = {
        {TableKind::SaturationByTemperature, "-1", "1", "0,1", 1},
        {TableKind::SaturationByTemperature, "-47,3", "-40", "0,01", 2},
        {TableKind::SaturationByPressure, "0,109", "0,2", "0,003", 3},
        {TableKind::Superheated, "-60", "170", "0,7", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const velmira::PropertyTable table = Make(c.kind, c.from, c.to, c.step, ',');
        const long double from = ParseNumber(c.from, ',').value(), step = ParseNumber(c.step, ',').value();
        for (int row = 0; row < table.rows; ++row) {
            // The key's decimal text, written from the exact integer count of steps.
            const std::string text = FormatFixed(from + row * step, 12, c.decimals, '.');
            const long double key = table.Cell(row, 0).number;
            const long double expected = ParseNumber(text, '.').value();
            if (c.kind == TableKind::SaturationByPressure)  // shown through pascals and back
                EXPECT_NEAR(static_cast<double>(key), static_cast<double>(expected), 1e-15) << text;
            else
                EXPECT_EQ(key, expected) << text;
        }
    }
    const velmira::PropertyTable zero = Make(TableKind::SaturationByTemperature, "-1", "1", "0,1", ',');
    EXPECT_EQ(zero.Cell(10, 0).number, 0.0L);
    EXPECT_EQ(zero.rows, 21);
}

// The clipboard text: the header with the units, tab-separated, the numbers
// in the locale's format; only the rows and columns asked for.
TEST(PropertyTable, TsvTextHasTheHeaderAndTabs) {
    const velmira::PropertyTable table = Make(TableKind::SaturationByTemperature, "0", "10", "5", ',');
    const std::string all = velmira::TsvText(table, {}, {}, ',');
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(all.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u);
    const std::string header = "Temperatura nasycenia [°C]\tCiśnienie nasycenia [bar]\t";
    EXPECT_EQ(lines[0].substr(0, header.size()), header);
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), 27);
    EXPECT_EQ(lines[1].substr(0, 11), "0,00\t4,292\t");
    EXPECT_EQ(lines[3].substr(0, 5), "10,00");

    EXPECT_EQ(velmira::TsvText(table, {1, 2}, {0, 4}, '.'),
              "Temperatura nasycenia [°C]\tEntalpia właściwa cieczy h′ [kJ/kg]\n5.00\t" +
                  velmira::CellText(table, 1, 4, '.') + "\n10.00\t" + velmira::CellText(table, 2, 4, '.') + "\n");
}

}  // namespace
}  // namespace r717::test
