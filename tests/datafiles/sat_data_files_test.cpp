// The four saturation data files in data/: their format, their rows (each a
// row of the fine reference grid), the range they cover and the accuracy of
// the property lookups made from them.
//
// The lookups are made here as the property functions make them: a natural
// cubic spline through rows 1 … 42 of one column over a key column, the
// value multiplied by the function's scale.
#include "common/spline.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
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

fs::path ReferencePath() { return SourceDir() / ".." / "shared" / "reference" / "r717_saturation_fine.tsv"; }

#define SKIP_WITHOUT_REFERENCE()                                                                 \
    if (!fs::exists(ReferencePath()))                                                            \
    GTEST_SKIP() << "reference grid not found at " << ReferencePath().string()                   \
                 << " (the folder shared/ beside the source tree)"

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

// The four tables, numbered 1 … 4 as the property functions number them.
struct Tables {
    std::array<DataFile, 4> file;
    Tables() {
        for (int i = 0; i < 4; ++i) file[i] = ReadDataFile(kFiles[i].name);
    }
    const DataFile& operator[](int table) const { return file[table - 1]; }

    // The lookup of a property function: value column over key column of
    // rows 1 … 42, times scale, at x. A lookup outside the rows is an error.
    long double Lookup(int table, int key, int value, long double scale, long double x) const {
        long double X[kSplineCapacity] = {}, Y[kSplineCapacity] = {};
        for (int k = 0; k < kRows; ++k) {
            X[k] = (*this)[table].at(k + 1, key);
            Y[k] = (*this)[table].at(k + 1, value) * scale;
        }
        int status = -1;
        const long double v = CubicSpline(kRows - 1, X, Y, x, status);
        if (status != 0)
            throw std::runtime_error("lookup in table " + std::to_string(table) + " at " + std::to_string(double(x)) +
                                     " gives status " + std::to_string(status));
        return v;
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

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
    const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    for (const FileSpec& spec : kFiles) {
        SCOPED_TRACE(spec.name);
        const DataFile f = ReadDataFile(spec.name);
        EXPECT_EQ(f.text.size(), std::size_t(kRows));
        EXPECT_FALSE(f.content.empty() || f.content.back() != '\n') << "last line must end with a line feed";
        EXPECT_EQ(f.content.find('\r'), std::string::npos);
        EXPECT_EQ(f.content.find("\n\n"), std::string::npos) << "no empty lines";
        for (std::size_t r = 0; r < f.text.size(); ++r) {
            ASSERT_EQ(f.text[r].size(), spec.reference.size()) << "row " << r + 1;
            for (const std::string& field : f.text[r])
                EXPECT_TRUE(std::regex_match(field, number)) << "row " << r + 1 << ": '" << field << "'";
        }
    }
}

TEST(SatDataFiles, KeysStrictlyIncrease) {
    const Tables& t = TheTables();
    struct Key {
        int table, column;
    };
    for (Key k : {Key{1, 1}, Key{1, 2}, Key{2, 1}, Key{3, 1}, Key{4, 1}}) {
        for (int r = 2; r <= kRows; ++r)
            EXPECT_LT(t[k.table].at(r - 1, k.column), t[k.table].at(r, k.column))
                << "table " << k.table << ", column " << k.column << ", row " << r;
    }
}

// Every value a window accepts lies within the rows: temperatures directly,
// and pressures through the temperature that table 1 gives for them, at
// which the window then looks up every property.
TEST(SatDataFiles, RowsCoverEveryAcceptedInput) {
    const Tables& t = TheTables();
    struct Window {
        const char* name;
        long double tLo, tHi, pLo, pHi;
        std::vector<int> tables;
    };
    const Window windows[] = {
        {"thermodynamic properties", -70.0L, 132.0L, 0.109L, 112.98L, {1, 2}},
        {"transport properties", -48.0L, 116.0L, 0.459L, 84.621L, {3, 4}},
    };
    EXPECT_LE(t[1].at(1, 2), 0.109L);
    EXPECT_GE(t[1].at(kRows, 2), 112.98L);
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        const long double tOfPLo = t.Lookup(1, 2, 1, 1.0L, w.pLo), tOfPHi = t.Lookup(1, 2, 1, 1.0L, w.pHi);
        for (int table : w.tables) {
            SCOPED_TRACE("table " + std::to_string(table));
            EXPECT_LE(t[table].at(1, 1), w.tLo);
            EXPECT_GE(t[table].at(kRows, 1), w.tHi);
            EXPECT_LE(t[table].at(1, 1), tOfPLo);
            EXPECT_GE(t[table].at(kRows, 1), tOfPHi);
        }
    }
}

// Values of saturated ammonia at temperatures and pressures between the rows,
// from the reference grid (4-point interpolation of the 0.05 K grid, far
// more accurate than the digits used here).
TEST(SatDataFiles, SpotValuesBetweenRows) {
    const Tables& t = TheTables();
    // Normal boiling point: 1.01325 bar at −33.316 °C (the grid gives 1.013234 bar).
    EXPECT_NEAR(t.Lookup(1, 1, 2, 100000.0L, -33.316L), 101323.38L, 101323.38L * 0.005e-2L);
    EXPECT_NEAR(t.Lookup(1, 1, 2, 100000.0L, -33.316L), 101325.0L, 10.0L);
    // Reference state (IIR): saturated liquid at 0 °C, h = 200 kJ/kg, s = 1 kJ/(kg·K).
    EXPECT_NEAR(t.Lookup(1, 1, 4, 1000.0L, 0.0L), 200000.0L, 100.0L);
    EXPECT_NEAR(t.Lookup(1, 1, 5, 1000.0L, 0.0L), 1000.0L, 0.3L);
    // Latent heat at 0 °C: 1261.773 kJ/kg.
    EXPECT_NEAR(t.Lookup(2, 1, 4, 1000.0L, 0.0L) - t.Lookup(1, 1, 4, 1000.0L, 0.0L), 1261773.2L, 200.0L);
    // Vapour density at −10 °C: 2.390714 kg/m³.
    EXPECT_NEAR(1.0L / t.Lookup(2, 1, 3, 0.001L, -10.0L), 2.390714L, 2.390714L * 0.03e-2L);
    // Saturation temperature at 10 bar: 24.9127 °C.
    EXPECT_NEAR(t.Lookup(1, 2, 1, 1.0L, 10.0L), 24.9127L, 0.01L);
}

// ---------------------------------------------------------------------------
// The files against the reference grid

TEST(SatDataFilesReference, EveryRowIsAReferenceRowDigitForDigit) {
    SKIP_WITHOUT_REFERENCE();
    const Reference& ref = TheReference();
    for (const FileSpec& spec : kFiles) {
        SCOPED_TRACE(spec.name);
        const DataFile f = ReadDataFile(spec.name);
        for (std::size_t r = 0; r < f.text.size(); ++r) {
            auto it = ref.rowOfT.find(f.text[r][0]);
            ASSERT_NE(it, ref.rowOfT.end()) << "row " << r + 1 << ": no reference row at t = " << f.text[r][0];
            for (std::size_t c = 0; c < spec.reference.size() && c < f.text[r].size(); ++c)
                EXPECT_EQ(f.text[r][c], ref.text[it->second][ref.Col(spec.reference[c])])
                    << "row " << r + 1 << ", column " << c + 1 << " (" << spec.reference[c] << ")";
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

// The accuracy of each property function: its lookup (table, key column,
// value column and scale of the function, result in the function's unit)
// against the reference grid converted to that unit, at every grid point of
// the span the windows accept. Errors are relative or absolute (in the
// function's unit).
TEST(SatDataFilesReference, PropertyLookupsMeetTheirAccuracyTargets) {
    SKIP_WITHOUT_REFERENCE();
    const Reference& ref = TheReference();
    const Tables& t = TheTables();
    using Row = std::vector<long double>;
    auto col = [&](const char* header) {
        const int c = ref.Col(header);
        return [c](const Row& r) { return r[c]; };
    };
    auto lookup = [&](int table, int key, int value, long double scale) {
        return [&t, table, key, value, scale](long double x) { return t.Lookup(table, key, value, scale, x); };
    };
    const auto T = col("t [C]"), P = col("p [bar]");
    auto scaled = [&](const char* header, long double factor) {
        const auto c = col(header);
        return [c, factor](const Row& r) { return c(r) * factor; };
    };
    struct Case {
        const char* function;
        std::function<long double(long double)> property;
        std::function<long double(const Row&)> argument, expected;
        bool relative;
        long double target;
        Span span;
    };
    constexpr long double kPct = 0.01L;
    const Case cases[] = {
        {"SatPressure", lookup(1, 1, 2, 1e5L), T, scaled("p [bar]", 1e5L), true, 0.005L * kPct, Span::Thermodynamic},
        {"SatTemperature", lookup(1, 2, 1, 1.0L), P, T, false, 0.01L, Span::Pressure},
        {"LiquidVolume", lookup(1, 1, 3, 1e-3L), T, scaled("v' [dm3/kg]", 1e-3L), true, 0.03L * kPct,
         Span::Thermodynamic},
        {"LiquidEnthalpy", lookup(1, 1, 4, 1e3L), T, scaled("h' [kJ/kg]", 1e3L), false, 100.0L, Span::Thermodynamic},
        {"LiquidEntropy", lookup(1, 1, 5, 1e3L), T, scaled("s' [kJ/(kg K)]", 1e3L), false, 0.3L, Span::Thermodynamic},
        {"VapourVolume", lookup(2, 1, 3, 1e-3L), T, scaled("v'' [dm3/kg]", 1e-3L), true, 0.03L * kPct,
         Span::Thermodynamic},
        {"VapourEnthalpy", lookup(2, 1, 4, 1e3L), T, scaled("h'' [kJ/kg]", 1e3L), false, 100.0L, Span::Thermodynamic},
        {"VapourEntropy", lookup(2, 1, 5, 1e3L), T, scaled("s'' [kJ/(kg K)]", 1e3L), false, 0.3L,
         Span::Thermodynamic},
        {"LatentHeat",
         [&](long double x) { return t.Lookup(2, 1, 4, 1e3L, x) - t.Lookup(1, 1, 4, 1e3L, x); }, T,
         [&](const Row& r) { return (r[ref.Col("h'' [kJ/kg]")] - r[ref.Col("h' [kJ/kg]")]) * 1e3L; }, false, 200.0L,
         Span::Thermodynamic},
        // kJ/(kg·K), unscaled
        {"LiquidCp", lookup(3, 1, 2, 1.0L), T, col("cp' [kJ/(kg K)]"), true, 0.005L * kPct, Span::Transport},
        {"LiquidConductivity", lookup(3, 1, 3, 1.0L), T, col("lambda' [W/(m K)]"), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidViscosity", lookup(3, 1, 4, 1e-6L), T, scaled("eta' [1e-6 Pa s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidKinViscosity", lookup(3, 1, 5, 1e-6L), T, scaled("nu' [1e-6 m2/s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidDiffusivity", lookup(3, 1, 6, 1e-6L), T, scaled("a' [1e-6 m2/s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"LiquidSurfaceTension", lookup(3, 1, 8, 1e-3L), T, scaled("sigma [1e-3 N/m]", 1e-3L), true, 0.005L * kPct,
         Span::Transport},
        // Prandtl number / 1000, from the conductivity, viscosity and cp of
        // table 3 and the liquid volume of table 1: four errors add up.
        {"LiquidPrandtl",
         [&](long double x) {
             const long double rho = 1.0L / t.Lookup(1, 1, 3, 1e-3L, x);
             const long double diffusivityCalc = t.Lookup(3, 1, 3, 1.0L, x) / (rho * t.Lookup(3, 1, 2, 1.0L, x));
             return t.Lookup(3, 1, 5, 1e-6L, x) / diffusivityCalc;
         },
         T, scaled("Pr' [-]", 1e-3L), true, 0.045L * kPct, Span::Transport},
        {"VapourCp", lookup(4, 1, 2, 1e3L), T, scaled("cp'' [kJ/(kg K)]", 1e3L), true, 0.005L * kPct, Span::Transport},
        {"VapourCv", lookup(4, 1, 3, 1e3L), T, scaled("cv'' [kJ/(kg K)]", 1e3L), true, 0.005L * kPct, Span::Transport},
        {"VapourCpCvRatio", lookup(4, 1, 4, 1.0L), T, col("cp''/cv'' [-]"), true, 0.005L * kPct, Span::Transport},
        {"VapourIsentropicExponent", lookup(4, 1, 5, 1.0L), T, col("kappa'' = w''^2 rho''/p [-]"), true,
         0.005L * kPct, Span::Transport},
        {"VapourSoundSpeed", lookup(4, 1, 6, 1.0L), T, col("w'' [m/s]"), true, 0.005L * kPct, Span::Transport},
        {"VapourConductivity", lookup(4, 1, 7, 1e-3L), T, scaled("lambda'' [1e-3 W/(m K)]", 1e-3L), true,
         0.005L * kPct, Span::Transport},
        {"VapourViscosity", lookup(4, 1, 8, 1e-6L), T, scaled("eta'' [1e-6 Pa s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        {"VapourKinViscosity", lookup(4, 1, 9, 1e-6L), T, scaled("nu'' [1e-6 m2/s]", 1e-6L), true, 0.005L * kPct,
         Span::Transport},
        // in 10⁻³ m²/s
        {"VapourDiffusivity", lookup(4, 1, 10, 1e-3L), T, scaled("a'' [1e-6 m2/s]", 1e-3L), true, 0.005L * kPct,
         Span::Transport},
        {"VapourPrandtl", lookup(4, 1, 11, 1.0L), T, col("Pr'' [-]"), true, 0.005L * kPct, Span::Transport},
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
