/*
 * Tests SatProperties against a synthetic store of four tables. MakeTables fills the store, and
 * the kOneColumn list pairs most property functions with the table, key column, value column and
 * scale each one must use, so a single loop can cover them. Expected values come from the cells
 * themselves, from a spline built afresh, or from other property functions. The remaining tests
 * cover refusals: arguments outside the rows, tables not loaded, keys that do not rise, incomplete
 * files and a zero divisor. Two tests write the store out as files and load them back, so loaded
 * results can be compared exactly with those of the store in memory.
 */
#include "ammonia/sat_properties.h"

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/spline.h"
#include "common/table_range.h"
#include "tests/ammonia/temp_dir.h"

namespace r717 {
namespace {

constexpr int kRows = ammonia::SatProperties::kLookupRows;

// Irregularly spaced keys, denser at the low end: lo … hi over rows 1 … 42.
long double Key(int row, long double lo, long double hi) {
    // The power 1.25 makes the steps grow: from -70 to 132, row 2 lies about 1.95 above row 1,
    // while row 42 lies about 6.1 above row 41. Rows 1 and 42 give exactly lo and hi, which the
    // range tests rely on.
    return lo + (hi - lo) * std::pow(static_cast<long double>(row - 1) / (kRows - 1), 1.25L);
}

// A store whose every column differs from every other (so a wrong table,
// column or scale shows), curved, positive, and with a pressure column that
// rises with the temperature. Rows beyond 42 hold values the lookups must
// not read.
ammonia::SatTables MakeTables() {
    ammonia::SatTables s;
    for (int table = 1; table <= 4; ++table) {
        const bool thermodynamic = table <= 2;
        for (int row = 1; row <= kRows + 3; ++row) {
            // The two pairs of tables cover different temperatures, so a range error also shows
            // which pair refused the argument. The rows past 42 get -1000, which breaks the rising
            // order and would upset a spline that took them in.
            long double t = row <= kRows ? Key(row, thermodynamic ? -70 : -48, thermodynamic ? 132 : 116) : -1000;
            s.SetCell(table, 1, row, t);
            // The factor 16 * table + c keeps columns apart: at t = 0 column 3 holds 19 * 1.2 =
            // 22.8 in table 1 and 35 * 1.2 = 42 in table 2. The sine bends the columns, so that
            // interpolating along straight lines would not pass for a spline.
            for (int c = 2; c <= ammonia::SatTables::Columns(table); ++c)
                s.SetCell(table, c, row,
                          (16 * table + c) * (1 + 0.002L * (t + 100)) + 0.3L * std::sin(c * t / 23));
        }
        s.SetLoaded(table, true);
    }
    // Runs after the fill because it reads the temperatures in column 1 and replaces the general
    // values in column 2. SatTemperature uses this column as its key, so it has to rise strictly.
    for (int row = 1; row <= kRows; ++row)  // bar, from about 0.1 to 46
        s.SetCell(1, 2, row, std::exp(10 - 2500 / (s.Cell(1, 1, row) + 273.15L)));
    return s;
}

// One row of the expected mapping: fn must equal a spline of column `value` over column `key` in
// `table`, multiplied by `scale`. SatTemperature is the one entry with key 2, since it looks up a
// temperature by pressure.
struct OneColumn {
    const char* name;
    Real (ammonia::SatProperties::*fn)(Real) const;
    int table, key, value;
    long double scale;
};

const std::vector<OneColumn> kOneColumn = {
    {"SatPressure", &ammonia::SatProperties::SatPressure, 1, 1, 2, 100000},
    {"SatTemperature", &ammonia::SatProperties::SatTemperature, 1, 2, 1, 1},
    {"LiquidVolume", &ammonia::SatProperties::LiquidVolume, 1, 1, 3, 0.001L},
    {"LiquidEnthalpy", &ammonia::SatProperties::LiquidEnthalpy, 1, 1, 4, 1000},
    {"LiquidEntropy", &ammonia::SatProperties::LiquidEntropy, 1, 1, 5, 1000},
    {"VapourVolume", &ammonia::SatProperties::VapourVolume, 2, 1, 3, 0.001L},
    {"VapourEnthalpy", &ammonia::SatProperties::VapourEnthalpy, 2, 1, 4, 1000},
    {"VapourEntropy", &ammonia::SatProperties::VapourEntropy, 2, 1, 5, 1000},
    {"LiquidCp", &ammonia::SatProperties::LiquidCp, 3, 1, 2, 1},
    {"LiquidConductivity", &ammonia::SatProperties::LiquidConductivity, 3, 1, 3, 1},
    {"LiquidViscosity", &ammonia::SatProperties::LiquidViscosity, 3, 1, 4, 1e-6L},
    {"LiquidKinViscosity", &ammonia::SatProperties::LiquidKinViscosity, 3, 1, 5, 1e-6L},
    {"LiquidDiffusivity", &ammonia::SatProperties::LiquidDiffusivity, 3, 1, 6, 1e-6L},
    {"LiquidSurfaceTension", &ammonia::SatProperties::LiquidSurfaceTension, 3, 1, 8, 0.001L},
    {"VapourCp", &ammonia::SatProperties::VapourCp, 4, 1, 2, 1000},
    {"VapourCv", &ammonia::SatProperties::VapourCv, 4, 1, 3, 1000},
    {"VapourCpCvRatio", &ammonia::SatProperties::VapourCpCvRatio, 4, 1, 4, 1},
    {"VapourIsentropicExponent", &ammonia::SatProperties::VapourIsentropicExponent, 4, 1, 5, 1},
    {"VapourSoundSpeed", &ammonia::SatProperties::VapourSoundSpeed, 4, 1, 6, 1},
    {"VapourConductivity", &ammonia::SatProperties::VapourConductivity, 4, 1, 7, 0.001L},
    {"VapourViscosity", &ammonia::SatProperties::VapourViscosity, 4, 1, 8, 1e-6L},
    {"VapourKinViscosity", &ammonia::SatProperties::VapourKinViscosity, 4, 1, 9, 1e-6L},
    {"VapourDiffusivity", &ammonia::SatProperties::VapourDiffusivity, 4, 1, 10, 0.001L},
    {"VapourPrandtl", &ammonia::SatProperties::VapourPrandtl, 4, 1, 11, 1},
};

// A fresh CubicSpline call over rows 1 … 42, as the lookup is defined.
long double FreshSpline(const ammonia::SatTables& s, int table, int key, int value, long double scale, long double x,
                        int& status) {
    // The arrays count from 0 and the table rows from 1, hence the k + 1 below.
    long double X[kSplineCapacity] = {}, Y[kSplineCapacity] = {};
    for (int k = 0; k < kRows; ++k) {
        X[k] = s.Cell(table, key, k + 1);
        // The scale goes in before the spline is built. Scaling the result instead could round
        // differently and spoil the comparison of bits.
        Y[k] = s.Cell(table, value, k + 1) * scale;
    }
    // The first argument is the index of the last point, 41 for 42 rows, not the number of points.
    return CubicSpline(kRows - 1, X, Y, x, status);
}

TEST(SatProperties, OneColumnFunctionsAtARowGiveTheCellTimesTheScale) {
    const ammonia::SatTables s = MakeTables();
    const ammonia::SatProperties p(s);
    for (const OneColumn& f : kOneColumn) {
        // Both ends, their neighbours and one inner row, so that a mistake in the first or last
        // interval shows up.
        for (int row : {1, 2, 17, 41, 42}) {
            SCOPED_TRACE(std::string(f.name) + " row " + std::to_string(row));
            long double expected = s.Cell(f.table, f.value, row) * f.scale;
            long double got = (p.*f.fn)(s.Cell(f.table, f.key, row)).value();
            // A knot should return its own cell, but evaluating the spline may round, so a
            // relative error of 1e-15 is allowed. The generic SatLookup must then agree exactly
            // with the named function.
            EXPECT_NEAR(got, expected, 1e-15L * std::fabs(expected));
            EXPECT_EQ(p.SatLookup(f.table, f.key, f.value, s.Cell(f.table, f.key, row), f.scale).value(), got);
        }
    }
}

// Knots, midpoints and pseudo-random points of every column: the stored
// pieces give what a fresh spline gives, bit for bit.
TEST(SatProperties, SameBitsAsAFreshSpline) {
    const ammonia::SatTables s = MakeTables();
    const ammonia::SatProperties p(s);
    // The fixed seed repeats the same sequence on each run. The generator is shared by the calls
    // of check, so each column continues the sequence instead of starting it again.
    std::mt19937_64 random(717);
    auto check = [&](const char* name, int table, int key, int value, long double scale, auto lookup) {
        std::vector<long double> xs;
        for (int row = 1; row <= kRows; ++row) {
            xs.push_back(s.Cell(table, key, row));
            if (row < kRows) xs.push_back((s.Cell(table, key, row) + s.Cell(table, key, row + 1)) / 2);
        }
        std::uniform_real_distribution<double> u(0, 1);
        const long double lo = s.Cell(table, key, 1), hi = s.Cell(table, key, kRows);
        // u stays within 0 … 1, which keeps x inside the key range. With 42 knots and 41 midpoints
        // this makes 2083 points per column.
        for (int k = 0; k < 2000; ++k) xs.push_back(lo + (hi - lo) * static_cast<long double>(u(random)));
        int mismatches = 0;
        for (long double x : xs) {
            int status = -1;
            long double fresh = FreshSpline(s, table, key, value, scale, x, status);
            // status starts at -1, so a spline call that never sets it fails here too. ASSERT_EQ
            // leaves only the lambda, and the next column is still checked.
            ASSERT_EQ(status, 0) << name << " at " << static_cast<double>(x);
            // Each differing point is counted, but only the first three are printed; the total is
            // checked after the loop.
            if (lookup(x) != fresh && ++mismatches <= 3)
                ADD_FAILURE() << name << " at " << static_cast<double>(x) << ": " << static_cast<double>(lookup(x))
                              << " vs " << static_cast<double>(fresh);
        }
        EXPECT_EQ(mismatches, 0) << name;
    };
    for (const OneColumn& f : kOneColumn)
        check(f.name, f.table, f.key, f.value, f.scale, [&](long double x) { return (p.*f.fn)(x).value(); });
    // A column and scale no property function uses, through SatLookup.
    check("table 3, column 7, scale 2.5", 3, 1, 7, 2.5L,
          [&](long double x) { return p.SatLookup(3, 1, 7, x, 2.5L).value(); });
}

TEST(SatProperties, ComputedFunctions) {
    const ammonia::SatProperties p(MakeTables());
    // These functions combine tables, so the points stay within -48 … 116, the range common to the
    // four of them.
    for (long double t : {-48.0L, -20.5L, 0.0L, 37.25L, 116.0L}) {
        SCOPED_TRACE(static_cast<double>(t));
        EXPECT_EQ(p.LatentHeat(t), p.VapourEnthalpy(t) - p.LiquidEnthalpy(t));
        // The density is tested as the reciprocal of the volume. The tolerance of 1e-18 is far
        // below the precision of double, so the calculation has to stay in long double.
        EXPECT_NEAR((p.LiquidDensity(t) * p.LiquidVolume(t)).value(), 1.0L, 1e-18L);
        EXPECT_NEAR((p.VapourDensity(t) * p.VapourVolume(t)).value(), 1.0L, 1e-18L);
        // Exact equality also fixes the order of operations: dividing by the density and then by
        // the heat capacity could change the last bit.
        EXPECT_EQ(p.LiquidDiffusivityCalc(t), p.LiquidConductivity(t) / (p.LiquidDensity(t) * p.LiquidCp(t)));
        EXPECT_EQ(p.LiquidPrandtl(t), p.LiquidKinViscosity(t) / p.LiquidDiffusivityCalc(t));
    }
}

TEST(SatProperties, TemperatureFromPressureIsASeparateSpline) {
    const ammonia::SatProperties p(MakeTables());
    for (long double t : {-65.0L, -12.3L, 25.0L, 99.9L}) {
        // SatPressure returns the bar column times 100000, while SatTemperature takes bar, so the
        // result is divided back first.
        long double back = p.SatTemperature(p.SatPressure(t) / 100000).value();
        EXPECT_NEAR(back, t, 0.5L);
        // The second spline runs through the same knots with the axes swapped. Between knots it is
        // close to the inverse of the first but not equal to it; an exact match would mean the
        // pressure curve was being inverted.
        EXPECT_NE(back, t);
    }
}

// Returns the message of the range error, or a fixed text that matches no expected message.
// Exceptions of other types pass through and fail the test.
std::string RangeText(auto lookup) {
    try {
        lookup();
    } catch (const TableRangeError& e) {
        return e.what();
    }
    return "(no TableRangeError)";
}

TEST(SatProperties, ArgumentsOutsideTheRowsAreRefused) {
    const ammonia::SatTables s = MakeTables();
    const ammonia::SatProperties p(s, ',');
    const long double pLow = s.Cell(1, 2, 1), pHigh = s.Cell(1, 2, kRows);
    // The ends of the key range are inside.
    EXPECT_NO_THROW(p.LiquidViscosity(-48));
    EXPECT_NO_THROW(p.LiquidViscosity(116));
    EXPECT_NO_THROW(p.SatTemperature(pLow));
    EXPECT_NO_THROW(p.SatTemperature(pHigh));

    const std::string transport = "Temperatura poza zakresem tablic: -48 \u2026 116 \u00B0C";
    const std::string thermodynamic = "Temperatura poza zakresem tablic: -70 \u2026 132 \u00B0C";
    // nextafter gives the closest long double beyond the end, so the limit is tested without any
    // tolerance.
    EXPECT_EQ(RangeText([&] { p.LiquidViscosity(std::nextafter(-48.0L, -100.0L)); }), transport);
    EXPECT_EQ(RangeText([&] { p.VapourPrandtl(std::nextafter(116.0L, 200.0L)); }), transport);
    // -60 lies inside tables 1 and 2 but outside 3 and 4. The narrower range must be the one
    // reported, although the function also needs the density from table 1.
    EXPECT_EQ(RangeText([&] { p.LiquidPrandtl(-60); }), transport);
    EXPECT_EQ(RangeText([&] { p.SatPressure(-70.01L); }), thermodynamic);
    EXPECT_EQ(RangeText([&] { p.LatentHeat(140); }), thermodynamic);
    // Pressures in bar, the ends written with the separator given.
    const std::string pressure = RangeText([&] { p.SatTemperature(pHigh * 1.001L); });
    // The lowest pressure is about 0.0997 bar, so the text starts with a zero and the comma passed
    // to the constructor.
    EXPECT_EQ(pressure.rfind("Ciśnienie poza zakresem tablic: 0,", 0), 0u) << pressure;
    EXPECT_EQ(pressure.substr(pressure.size() - 4), " bar") << pressure;
    // The message names the ends of the range and not the argument, so too low and too high give
    // the same text.
    EXPECT_EQ(RangeText([&] { p.SatTemperature(pLow * 0.999L); }), pressure);
}

std::string FileErrorText(auto lookup) {
    try {
        lookup();
    } catch (const ammonia::DataFileError& e) {
        return e.what();
    }
    return "(no DataFileError)";
}

TEST(SatProperties, TablesThatDidNotLoadAreRefused) {
    ammonia::SatTables s = MakeTables();
    // The cells keep their good values; only the flag is cleared, so the flag alone must cause the
    // refusal.
    s.SetLoaded(2, false);
    const ammonia::SatProperties p(s);
    const std::string notRead = "Nie wczytano pliku danych r717_ov.dat: własności z tej tablicy są niedostępne";
    EXPECT_EQ(FileErrorText([&] { p.VapourVolume(0); }), notRead);
    // LatentHeat needs tables 1 and 2, and one missing table is enough to refuse it.
    EXPECT_EQ(FileErrorText([&] { p.LatentHeat(0); }), notRead);
    EXPECT_EQ(FileErrorText([&] { p.SatLookup(2, 1, 2, 0, 1); }), notRead);
    EXPECT_NO_THROW(p.LiquidVolume(0));
    EXPECT_NO_THROW(p.VapourCp(0));

    // A default-constructed object has no loaded tables, yet it can be queried and answers with
    // the same kind of error.
    const ammonia::SatProperties empty;
    EXPECT_EQ(FileErrorText([&] { empty.SatPressure(0); }),
              "Nie wczytano pliku danych r717_ol.dat: własności z tej tablicy są niedostępne");
    EXPECT_THROW(empty.VapourPrandtl(0), ammonia::DataFileError);
}

TEST(SatProperties, KeysThatDoNotRiseAreRefused) {
    ammonia::SatTables s = MakeTables();
    // Row 29 holds about 54 degrees and row 30 now 0, so the key falls. The lookup at 0 is refused
    // even though the first 29 rows would cover it.
    for (int row = 30; row <= kRows; ++row)  // a complete file of only 29 rows
        for (int c = 1; c <= ammonia::SatTables::Columns(4); ++c) s.SetCell(4, c, row, 0);
    // Equal neighbours leave an interval of zero width, so the keys must rise strictly, not merely
    // never fall.
    s.SetCell(3, 1, 10, s.Cell(3, 1, 11));  // two equal temperatures
    const ammonia::SatProperties p(s);
    EXPECT_EQ(FileErrorText([&] { p.VapourViscosity(0); }),
              "Błędne dane w pliku r717_v.dat: kolumna 1 nie rośnie w wierszach 1\u201342");
    EXPECT_THROW(p.LiquidCp(0), ammonia::DataFileError);
    EXPECT_NO_THROW(p.LiquidVolume(0));
}

// A file read without an error but cut short, or empty, leaves rows that
// no line reached or that lack fields; their cells hold 0, not data. Load
// reports the first such table once, and every lookup in it raises the same
// error; the other tables serve as before.
TEST(SatProperties, FilesCutShortAreReportedAtLoadAndRefusedByEveryLookup) {
    const ammonia::SatTables s = MakeTables();
    // Writes the first `rows` rows of a table, the last of them with only lastRowFields fields.
    // With rows = 0 the file is empty.
    auto write = [&](const testing::TempDir& dir, int table, int rows, int lastRowFields) {
        std::string text;
        for (int row = 1; row <= rows; ++row) {
            const int fields = row == rows ? lastRowFields : ammonia::SatTables::Columns(table);
            for (int c = 1; c <= fields; ++c) {
                char buf[64];
                // Without a precision argument to_chars writes the shortest text that reads back
                // as the same value, which allows the exact comparison with `direct` below.
                auto r = std::to_chars(buf, buf + sizeof buf, s.Cell(table, c, row));
                text += std::string(buf, r.ptr) + (c < fields ? "\t" : "\n");
            }
        }
        dir.Write(ammonia::SatTables::FileName(table), text);
    };
    struct Case {
        int table, rows, lastRowFields;
        const char* text;
    } cases[] = {
        {2, 42, 2, "Niepełny plik danych r717_ov.dat: wiersz danych 42 ma tylko 2 z 5 pól"},
        {3, 20, 8, "Niepełny plik danych r717_l.dat: brak wiersza danych 21 (potrzeba 42 wierszy)"},
        {4, 0, 0, "Plik danych r717_v.dat jest pusty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::TempDir dir;
        // Four complete files go in first, then one is overwritten, so the reported error can come
        // only from the table under test.
        for (int table = 1; table <= 4; ++table) write(dir, table, kRows, ammonia::SatTables::Columns(table));
        write(dir, c.table, c.rows, c.lastRowFields);
        ammonia::SatProperties p;
        try {
            p.Load(dir.str(), '.');
            ADD_FAILURE() << "no error";
        } catch (const ammonia::DataFileError& e) {
            EXPECT_STREQ(e.what(), c.text);
            EXPECT_EQ(e.file(), ammonia::SatTables::FileName(c.table));
        }
        EXPECT_TRUE(p.Tables().Loaded(4));  // the loading itself went through
        const ammonia::SatProperties direct(s);
        for (const OneColumn& f : kOneColumn) {
            // Row 10 is present in the file cut to 20 rows as well. Its lookup must still fail,
            // because an incomplete table is refused as a whole.
            const long double x = s.Cell(f.table, f.key, 10);
            if (f.table == c.table)
                EXPECT_EQ(FileErrorText([&] { (p.*f.fn)(x); }), c.text) << f.name;
            else
                EXPECT_EQ((p.*f.fn)(x).value(), (direct.*f.fn)(x).value()) << f.name;
        }
    }
}

TEST(SatProperties, ZeroCellsInAComputedFunctionAreAnArithmeticError) {
    ammonia::SatTables s = MakeTables();
    // The key column stays intact, so the volume lookup succeeds and gives 0. Only the reciprocal
    // taken for the density fails.
    for (int row = 1; row <= kRows; ++row) s.SetCell(2, 3, row, 0);
    const ammonia::SatProperties p(s);
    EXPECT_EQ(p.VapourVolume(10), 0);
    EXPECT_THROW(p.VapourDensity(10), ArithmeticError);
}

// The whole road: files written with decimal commas, read with a comma
// separator, the second file missing at the next opening.
TEST(SatProperties, LoadFromFiles) {
    const ammonia::SatTables s = MakeTables();
    testing::TempDir dir;
    for (int table = 1; table <= 4; ++table) {
        std::string text;
        for (int row = 1; row <= kRows; ++row) {
            for (int c = 1; c <= ammonia::SatTables::Columns(table); ++c) {
                char buf[64];
                auto r = std::to_chars(buf, buf + sizeof buf, s.Cell(table, c, row));
                std::string field(buf, r.ptr);
                for (char& ch : field)
                    if (ch == '.') ch = ',';
                // Each field is followed by a TAB, the last one included, so this also covers
                // lines with a trailing TAB.
                text += field + "\t";
            }
            text += "\n";
        }
        dir.Write(ammonia::SatTables::FileName(table), text);
    }
    ammonia::SatProperties p;
    p.Load(dir.str(), ',');
    const ammonia::SatProperties direct(s);
    for (const OneColumn& f : kOneColumn) {
        // A third of the sum, not the midpoint, yet still inside each key range: for the pressure
        // key about (0.19 + 0.23) / 3 = 0.14 bar, above the lowest 0.1.
        long double x = (s.Cell(f.table, f.key, 5) + s.Cell(f.table, f.key, 6)) / 3;
        EXPECT_EQ((p.*f.fn)(x), (direct.*f.fn)(x)) << f.name;
    }

    dir.Remove("r717_ov.dat");
    try {
        p.Load(dir.str(), ',');
        ADD_FAILURE() << "no error for the missing file";
    } catch (const ammonia::DataFileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // The second Load read table 1 again before it stopped at the missing file. Table 4 is refused
    // as well, although its file is still there and had loaded the first time.
    EXPECT_EQ(p.LiquidEnthalpy(20), direct.LiquidEnthalpy(20));
    EXPECT_THROW(p.VapourEnthalpy(20), ammonia::DataFileError);
    EXPECT_THROW(p.VapourCp(20), ammonia::DataFileError);
}

}  // namespace
}  // namespace r717
