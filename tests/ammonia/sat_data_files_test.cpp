// The four saturation data files in data/: their format, their rows (each a
// row of the fine reference grid), the range they cover and the accuracy of
// the property functions that read them.
#include "ammonia/sat_properties.h"
#include "ammonia/sat_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace r717 {
namespace {

namespace fs = std::filesystem;

constexpr int kRows = 42;

fs::path SourceDir() {
    const char* dir = std::getenv("R717_SOURCE_DIR");
    if (!dir) throw std::runtime_error("R717_SOURCE_DIR is not set");
    return dir;
}

fs::path ReferencePath() { return SourceDir() / "data" / "reference" / "r717_saturation_fine.tsv"; }

// "-?[0-9]+(\.[0-9]+)?": an optional minus, digits, and optionally a point
// followed by digits.
bool IsPlainDecimal(const std::string& text) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    auto digits = [&text, &i] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    for (;;) {
        std::size_t tab = line.find('\t', pos);
        fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos) return fields;
        pos = tab + 1;
    }
}

long double Number(const std::string& text) {
    char* end = nullptr;
    long double v = std::strtold(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw std::runtime_error("not a number: '" + text + "'");
    return v;
}

// One data file: the texts of its fields and their values, row by row.
struct DataFile {
    std::string content;
    std::vector<std::vector<std::string>> text;
    std::vector<std::vector<long double>> value;
    long double at(int row, int column) const { return value[row - 1][column - 1]; }  // both from 1
};

// Each file, its number of columns and, column by column, the reference
// grid's header of the quantity it holds; the header names the unit, which
// is the unit of the file's column.
struct FileSpec {
    const char* name;
    std::vector<const char*> reference;
};

const FileSpec kFiles[] = {
    {"r717_ol.dat", {"t [C]", "p [bar]", "v' [dm3/kg]", "h' [kJ/kg]", "s' [kJ/(kg K)]"}},
    {"r717_ov.dat", {"t [C]", "p [bar]", "v'' [dm3/kg]", "h'' [kJ/kg]", "s'' [kJ/(kg K)]"}},
    {"r717_l.dat",
     {"t [C]", "cp' [kJ/(kg K)]", "lambda' [W/(m K)]", "eta' [1e-6 Pa s]", "nu' [1e-6 m2/s]", "a' [1e-6 m2/s]",
      "Pr' [-]", "sigma [1e-3 N/m]"}},
    {"r717_v.dat",
     {"t [C]", "cp'' [kJ/(kg K)]", "cv'' [kJ/(kg K)]", "cp''/cv'' [-]", "kappa'' = w''^2 rho''/p [-]",
      "w'' [m/s]", "lambda'' [1e-3 W/(m K)]", "eta'' [1e-6 Pa s]", "nu'' [1e-6 m2/s]", "a'' [1e-6 m2/s]",
      "Pr'' [-]"}},
};

DataFile ReadDataFile(const std::string& name) {
    const fs::path path = SourceDir() / "data" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    DataFile f;
    f.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::istringstream lines(f.content);
    std::string line;
    while (std::getline(lines, line)) {
        f.text.push_back(Split(line));
        std::vector<long double> row;
        for (const std::string& field : f.text.back()) row.push_back(Number(field));
        f.value.push_back(row);
    }
    return f;
}

// The four files as the programs load them, and the property functions.
const ammonia::SatProperties& Props() {
    static const ammonia::SatProperties props = [] {
        ammonia::SatProperties p;
        p.Load((SourceDir() / "data").string());
        return p;
    }();
    return props;
}

long double Cell(int table, int column, int row) { return Props().Tables().Cell(table, column, row); }

// The reference grid: every 0.05 K from −77.60 °C to 132.25 °C.
struct Reference {
    std::map<std::string, int> column;  // header → column
    std::vector<std::vector<std::string>> text;
    std::vector<std::vector<long double>> value;
    std::map<std::string, int> rowOfT;  // temperature text → row

    Reference() {
        std::ifstream in(ReferencePath());
        std::string line;
        if (!std::getline(in, line)) throw std::runtime_error("cannot read " + ReferencePath().string());
        const std::vector<std::string> header = Split(line);
        for (std::size_t c = 0; c < header.size(); ++c) column[header[c]] = static_cast<int>(c);
        while (std::getline(in, line)) {
            text.push_back(Split(line));
            std::vector<long double> row;
            for (const std::string& field : text.back()) row.push_back(std::strtold(field.c_str(), nullptr));
            value.push_back(row);
            rowOfT[text.back()[0]] = static_cast<int>(text.size()) - 1;
        }
    }
    int Col(const std::string& header) const {
        auto it = column.find(header);
        if (it == column.end()) throw std::runtime_error("reference has no column '" + header + "'");
        return it->second;
    }
    int size() const { return static_cast<int>(value.size()); }
};

const Reference& TheReference() {
    static const Reference reference;
    return reference;
}

// ---------------------------------------------------------------------------
// The files alone

TEST(SatDataFiles, FormatIs42RowsOfDecimalNumbersSeparatedByTabs) {
    for (const FileSpec& entry : kFiles) {
        SCOPED_TRACE(entry.name);
        const DataFile f = ReadDataFile(entry.name);
        EXPECT_EQ(f.text.size(), std::size_t(kRows));
        EXPECT_FALSE(f.content.empty() || f.content.back() != '\n') << "last line must end with a line feed";
        EXPECT_EQ(f.content.find('\r'), std::string::npos);
        EXPECT_EQ(f.content.find("\n\n"), std::string::npos) << "no empty lines";
        for (std::size_t r = 0; r < f.text.size(); ++r) {
            ASSERT_EQ(f.text[r].size(), entry.reference.size()) << "row " << r + 1;
            for (const std::string& field : f.text[r])
                EXPECT_TRUE(IsPlainDecimal(field)) << "row " << r + 1 << ": '" << field << "'";
        }
    }
}

TEST(SatDataFiles, LoaderReads42RowsWithStrictlyIncreasingKeys) {
    for (int table = 1; table <= ammonia::SatTables::kTables; ++table) {
        SCOPED_TRACE("table " + std::to_string(table));
        EXPECT_TRUE(Props().Tables().Loaded(table));
        for (int c = 1; c <= ammonia::SatTables::Columns(table); ++c) {
            EXPECT_NE(Cell(table, c, kRows), 0.0L) << "column " << c;  // a value in row 42 …
            EXPECT_EQ(Cell(table, c, kRows + 1), 0.0L) << "column " << c;  // … and none after it
        }
    }
    struct Key {
        int table, column;
    };
    for (Key k : {Key{1, 1}, Key{1, 2}, Key{2, 1}, Key{3, 1}, Key{4, 1}}) {
        for (int r = 2; r <= kRows; ++r)
            EXPECT_LT(Cell(k.table, k.column, r - 1), Cell(k.table, k.column, r))
                << "table " << k.table << ", column " << k.column << ", row " << r;
    }
}

// Every value a window accepts lies within the rows: temperatures directly,
// and pressures through the temperature that table 1 gives for them, at
// which the window then looks up every property.
TEST(SatDataFiles, RowsCoverEveryAcceptedInput) {
    const ammonia::SatProperties& p = Props();
    struct Window {
        const char* name;
        long double tLo, tHi, pLo, pHi;
        std::vector<int> tables;
    };
    const Window windows[] = {
        {"thermodynamic properties", -70.0L, 132.0L, 0.109L, 112.98L, {1, 2}},
        {"transport properties", -48.0L, 116.0L, 0.459L, 84.621L, {3, 4}},
    };
    EXPECT_LE(Cell(1, 2, 1), 0.109L);
    EXPECT_GE(Cell(1, 2, kRows), 112.98L);
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        // The temperatures a window looks the properties up at: those typed
        // in, and those of the pressures typed in.
        const long double temperatures[] = {w.tLo, w.tHi, p.SatTemperature(w.pLo).value(),
                                            p.SatTemperature(w.pHi).value()};
        for (int table : w.tables) {
            SCOPED_TRACE("table " + std::to_string(table));
            for (long double t : temperatures) {
                EXPECT_LE(Cell(table, 1, 1), t);
                EXPECT_GE(Cell(table, 1, kRows), t);
                EXPECT_NO_THROW(p.SatLookup(table, 1, 2, t, 1)) << "t = " << double(t);
            }
        }
    }
}

// Values of saturated ammonia at temperatures and pressures between the rows,
// from the reference grid (4-point interpolation of the 0.05 K grid, far
// more accurate than the digits used here).
TEST(SatDataFiles, SpotValuesBetweenRows) {
    const ammonia::SatProperties& p = Props();
    // Normal boiling point: 1.01325 bar at −33.316 °C (the grid gives 1.013234 bar).
    EXPECT_NEAR(p.SatPressure(-33.316L).value(), 101323.38L, 101323.38L * 0.005e-2L);
    EXPECT_NEAR(p.SatPressure(-33.316L).value(), 101325.0L, 10.0L);
    // Reference state (IIR): saturated liquid at 0 °C, h = 200 kJ/kg, s = 1 kJ/(kg·K).
    EXPECT_NEAR(p.LiquidEnthalpy(0).value(), 200000.0L, 100.0L);
    EXPECT_NEAR(p.LiquidEntropy(0).value(), 1000.0L, 0.3L);
    // Latent heat at 0 °C: 1261.773 kJ/kg.
    EXPECT_NEAR(p.LatentHeat(0).value(), 1261773.2L, 200.0L);
    // Vapour density at −10 °C: 2.390714 kg/m³.
    EXPECT_NEAR(p.VapourDensity(-10).value(), 2.390714L, 2.390714L * 0.03e-2L);
    // Saturation temperature at 10 bar: 24.9127 °C.
    EXPECT_NEAR(p.SatTemperature(10).value(), 24.9127L, 0.01L);
}

// ---------------------------------------------------------------------------
// The files against the reference grid

TEST(SatDataFilesReference, EveryRowIsAReferenceRowDigitForDigit) {
    const Reference& ref = TheReference();
    for (const FileSpec& entry : kFiles) {
        SCOPED_TRACE(entry.name);
        const DataFile f = ReadDataFile(entry.name);
        for (std::size_t r = 0; r < f.text.size(); ++r) {
            auto it = ref.rowOfT.find(f.text[r][0]);
            ASSERT_NE(it, ref.rowOfT.end()) << "row " << r + 1 << ": no reference row at t = " << f.text[r][0];
            for (std::size_t c = 0; c < entry.reference.size() && c < f.text[r].size(); ++c)
                EXPECT_EQ(f.text[r][c], ref.text[it->second][ref.Col(entry.reference[c])])
                    << "row " << r + 1 << ", column " << c + 1 << " (" << entry.reference[c] << ")";
        }
    }
}

// The grid points a window can ask for.
enum class Span {
    Thermodynamic,  // temperatures −70 … 132 °C and those of the pressures 0.109 … 112.98 bar
    Pressure,       // pressures 0.109 … 112.98 bar (the lookup of the temperature)
    Transport,      // temperatures −48 … 116 °C and those of the pressures 0.459 … 84.621 bar
};

bool InSpan(Span s, long double t, long double p) {
    switch (s) {
        case Span::Thermodynamic:
            return (t >= -70.0L && t <= 132.0L) || (p >= 0.109L && p <= 112.98L);
        case Span::Pressure:
            return p >= 0.109L && p <= 112.98L;
        case Span::Transport:
            return (t >= -48.0L && t <= 116.0L) || (p >= 0.459L && p <= 84.621L);
    }
    return false;
}

// The accuracy of each property function, in its own unit, against the
// reference grid converted to that unit, at every grid point of the span the
// windows accept; so a wrong column, unit or scale fails as well as a poor
// choice of rows. Errors are relative or absolute (in the function's unit).
TEST(SatDataFilesReference, PropertyLookupsMeetTheirAccuracyTargets) {
    const Reference& ref = TheReference();
    const ammonia::SatProperties& p = Props();
    using Row = std::vector<long double>;
    auto col = [&](const char* header) {
        const int c = ref.Col(header);
        return [c](const Row& r) { return r[c]; };
    };
    auto scaled = [&](const char* header, long double factor) {
        const auto c = col(header);
        return [c, factor](const Row& r) { return c(r) * factor; };
    };
    using Function = Real (ammonia::SatProperties::*)(Real) const;
    auto fn = [&p](Function f) { return [&p, f](long double x) { return (p.*f)(x).value(); }; };
    const auto T = col("t [C]"), P = col("p [bar]");
    struct Case {
        const char* function;
        std::function<long double(long double)> property;
        std::function<long double(const Row&)> argument, expected;
        bool relative;
        long double target;
        Span span;
    };
    constexpr long double kPct = 0.01L;
    using S = ammonia::SatProperties;
    const Case cases[] = {
        {"SatPressure", fn(&S::SatPressure), T, scaled("p [bar]", 1e5L), true, 0.005L * kPct, Span::Thermodynamic},
        {"SatTemperature", fn(&S::SatTemperature), P, T, false, 0.01L, Span::Pressure},
        {"LiquidVolume", fn(&S::LiquidVolume), T, scaled("v' [dm3/kg]", 1e-3L), true, 0.03L * kPct,
         Span::Thermodynamic},
        {"LiquidEnthalpy", fn(&S::LiquidEnthalpy), T, scaled("h' [kJ/kg]", 1e3L), false, 100.0L, Span::Thermodynamic},
        {"LiquidEntropy", fn(&S::LiquidEntropy), T, scaled("s' [kJ/(kg K)]", 1e3L), false, 0.3L, Span::Thermodynamic},
        {"VapourVolume", fn(&S::VapourVolume), T, scaled("v'' [dm3/kg]", 1e-3L), true, 0.03L * kPct,
         Span::Thermodynamic},
        {"VapourEnthalpy", fn(&S::VapourEnthalpy), T, scaled("h'' [kJ/kg]", 1e3L), false, 100.0L, Span::Thermodynamic},
        {"VapourEntropy", fn(&S::VapourEntropy), T, scaled("s'' [kJ/(kg K)]", 1e3L), false, 0.3L,
         Span::Thermodynamic},
        {"LatentHeat", fn(&S::LatentHeat), T,
         [&](const Row& r) { return (r[ref.Col("h'' [kJ/kg]")] - r[ref.Col("h' [kJ/kg]")]) * 1e3L; }, false, 200.0L,
         Span::Thermodynamic},
        // kJ/(kg·K)
        {"LiquidCp", fn(&S::LiquidCp), T, col("cp' [kJ/(kg K)]"), true, 0.005L * kPct, Span::Transport},
        {"LiquidConductivity", fn(&S::LiquidConductivity), T, col("lambda' [W/(m K)]"), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidViscosity", fn(&S::LiquidViscosity), T, scaled("eta' [1e-6 Pa s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidKinViscosity", fn(&S::LiquidKinViscosity), T, scaled("nu' [1e-6 m2/s]", 1e-6L), true,
         0.005L * kPct, Span::Transport},
        {"LiquidDiffusivity", fn(&S::LiquidDiffusivity), T, scaled("a' [1e-6 m2/s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidSurfaceTension", fn(&S::LiquidSurfaceTension), T, scaled("sigma [1e-3 N/m]", 1e-3L), true,
         0.005L * kPct, Span::Transport},
        // Prandtl number / 1000, from the conductivity, viscosity and cp of
        // table 3 and the liquid volume of table 1: four errors add up.
        {"LiquidPrandtl", fn(&S::LiquidPrandtl), T, scaled("Pr' [-]", 1e-3L), true, 0.045L * kPct, Span::Transport},
        {"VapourCp", fn(&S::VapourCp), T, scaled("cp'' [kJ/(kg K)]", 1e3L), true, 0.005L * kPct, Span::Transport},
        {"VapourCv", fn(&S::VapourCv), T, scaled("cv'' [kJ/(kg K)]", 1e3L), true, 0.005L * kPct, Span::Transport},
        {"VapourCpCvRatio", fn(&S::VapourCpCvRatio), T, col("cp''/cv'' [-]"), true, 0.005L * kPct, Span::Transport},
        {"VapourIsentropicExponent", fn(&S::VapourIsentropicExponent), T, col("kappa'' = w''^2 rho''/p [-]"), true,
         0.005L * kPct, Span::Transport},
        {"VapourSoundSpeed", fn(&S::VapourSoundSpeed), T, col("w'' [m/s]"), true, 0.005L * kPct, Span::Transport},
        {"VapourConductivity", fn(&S::VapourConductivity), T, scaled("lambda'' [1e-3 W/(m K)]", 1e-3L), true,
         0.005L * kPct, Span::Transport},
        {"VapourViscosity", fn(&S::VapourViscosity), T, scaled("eta'' [1e-6 Pa s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"VapourKinViscosity", fn(&S::VapourKinViscosity), T, scaled("nu'' [1e-6 m2/s]", 1e-6L), true,
         0.005L * kPct, Span::Transport},
        // in 10⁻³ m²/s
        {"VapourDiffusivity", fn(&S::VapourDiffusivity), T, scaled("a'' [1e-6 m2/s]", 1e-3L), true, 0.005L * kPct,
         Span::Transport},
        {"VapourPrandtl", fn(&S::VapourPrandtl), T, col("Pr'' [-]"), true, 0.005L * kPct, Span::Transport},
    };
    for (const Case& c : cases) {
        long double worst = 0.0L, worstAt = 0.0L;
        int points = 0;
        for (const Row& r : ref.value) {
            if (!InSpan(c.span, T(r), P(r))) continue;
            ++points;
            const long double want = c.expected(r);
            long double e = std::fabs(c.property(c.argument(r)) - want);
            if (c.relative) e /= std::fabs(want);
            if (e > worst) {
                worst = e;
                worstAt = c.argument(r);
            }
        }
        EXPECT_GT(points, 3000) << c.function;
        EXPECT_LE(worst, c.target) << c.function << ": worst error " << double(worst) << " at "
                                   << double(worstAt);
    }
}

}  // namespace
}  // namespace r717
