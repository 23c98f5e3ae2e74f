/*
 * Tests LoadSatTables, which reads four tab-separated files in table order into a SatTables store.
 * Most tests write a valid set of files into a temporary directory, replace or remove one, load,
 * and then inspect the cells, the Loaded flags and the error. Loading stops at the first failure
 * and does not roll back: earlier tables stay loaded, the failing one keeps the cells read so far
 * without being marked as loaded, and later ones are not read. The tests therefore check the state
 * of the store after an error as well as the message.
 */
#include "ammonia/sat_tables.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/number_text.h"
#include "tests/ammonia/temp_dir.h"

namespace r717 {
namespace {

using testing::TempDir;
using namespace std::string_literals;

// One small valid file per table; a test replaces the one it is about.
void WriteValidFiles(const TempDir& dir) {
    // Tables 1 and 2 get two rows, tables 3 and 4 one, each with its full number of fields. So few
    // rows are enough here, because this loader does not ask for a minimum.
    dir.Write("r717_ol.dat", "-10\t2.9\t1.53\t154\t0.82\n0\t4.29\t1.566\t200\t1\n");
    dir.Write("r717_ov.dat", "-10\t2.9\t418\t1450\t5.75\n0\t4.29\t289\t1461\t5.62\n");
    dir.Write("r717_l.dat", "-10\t4.6\t0.6\t200\t0.3\t0.2\t1.1\t36\n");
    dir.Write("r717_v.dat", "-10\t2.6\t1.9\t1.3\t1.3\t400\t21\t9\t2\t4\t0.9\n");
}

// Copies one row into a vector whose index 0 is column 1, so that a whole row can be compared in a
// single check.
std::vector<long double> Row(const ammonia::SatTables& s, int table, int row) {
    std::vector<long double> cells;
    for (int c = 1; c <= ammonia::SatTables::Columns(table); ++c) cells.push_back(s.Cell(table, c, row));
    return cells;
}

// Goes through the full capacity of the table, not only the rows a file would fill, so a value
// stored in the wrong row is found too.
bool AllZero(const ammonia::SatTables& s, int table) {
    for (int r = 1; r <= ammonia::SatTables::kRows; ++r)
        for (long double v : Row(s, table, r))
            if (v != 0) return false;
    return true;
}

// The text and line of the DataFileError thrown by loading `dir`, or of a
// failure to throw one.
struct Failure {
    std::string text, file;
    // -1 cannot be a line of a file, so it marks a result without a line number.
    int line = -1;
};
// Catches DataFileError only. Tests that expect a ConversionError call the loader directly.
Failure LoadFailure(ammonia::SatTables& s, const TempDir& dir, char sep = '.') {
    try {
        ammonia::LoadSatTables(s, dir.str(), sep);
    } catch (const ammonia::DataFileError& e) {
        return {e.what(), e.file(), e.line()};
    }
    return {"(no DataFileError)", "", -1};
}

TEST(SatTables, NewStoreIsZeroAndNotLoaded) {
    ammonia::SatTables s;
    for (int t = 1; t <= ammonia::SatTables::kTables; ++t) {
        EXPECT_TRUE(AllZero(s, t));
        EXPECT_FALSE(s.Loaded(t));
    }
    // The column limit belongs to the table: column 6 is refused in table 1, which has five, while
    // table 4 accepts column 11. Rows end at 100 and tables at 4.
    EXPECT_THROW(s.Cell(1, 6, 1), std::out_of_range);
    EXPECT_THROW(s.Cell(4, 11, 101), std::out_of_range);
    EXPECT_THROW(s.Cell(5, 1, 1), std::out_of_range);
    EXPECT_NO_THROW(s.Cell(4, 11, 100));
}

TEST(SatTables, LoadsEveryTableIntoItsOwnCells) {
    TempDir dir;
    WriteValidFiles(dir);
    ammonia::SatTables s;
    ammonia::LoadSatTables(s, dir.str());
    EXPECT_EQ(Row(s, 1, 2), (std::vector<long double>{0, 4.29L, 1.566L, 200, 1}));
    EXPECT_EQ(Row(s, 2, 1), (std::vector<long double>{-10, 2.9L, 418, 1450, 5.75L}));
    EXPECT_EQ(Row(s, 3, 1), (std::vector<long double>{-10, 4.6L, 0.6L, 200, 0.3L, 0.2L, 1.1L, 36}));
    EXPECT_EQ(Row(s, 4, 1), (std::vector<long double>{-10, 2.6L, 1.9L, 1.3L, 1.3L, 400, 21, 9, 2, 4, 0.9L}));
    // The file has two lines, so row 3 must still hold its initial zeros.
    EXPECT_EQ(Row(s, 1, 3), std::vector<long double>(5, 0.0L));
    for (int t = 1; t <= 4; ++t) EXPECT_TRUE(s.Loaded(t));
}

// The first file written in different ways, read with either separator.
struct FormatCase {
    std::string name;
    std::string contents;
    char separator;
    bool loads;  // false: ConversionError
};

TEST(SatTables, SeparatorsTrailingTabsAndLineEnds) {
    // The accepted spellings must all give these two rows. Columns the lines do not reach stay 0,
    // and empty lines take up no row, so the second set of numbers lands in row 2 even after
    // several of them.
    const std::vector<long double> row1{-1.5L, 2.25L, 0, 0, 0}, row2{3, 0.125L, 7, 0, 0};
    // With a comma separator both 2,25 and 2.25 are read, but with a point separator a comma is an
    // error. One TAB at the end of a line is tolerated, whereas a second one leaves an empty
    // field, which is refused like an empty field in the middle. A line of blanks is not an empty
    // line: its text is converted and fails.
    const std::vector<FormatCase> cases = {
        {"points, point separator", "-1.5\t2.25\n3\t0.125\t7\n", '.', true},
        {"points, trailing TAB", "-1.5\t2.25\t\n3\t0.125\t7\t\n", '.', true},
        {"points, comma separator", "-1.5\t2.25\n3\t0.125\t7\n", ',', true},
        {"commas, comma separator", "-1,5\t2,25\n3\t0,125\t7\n", ',', true},
        {"commas, comma separator, trailing TAB", "-1,5\t2,25\t\n3\t0,125\t7\t\n", ',', true},
        {"mixed, comma separator", "-1.5\t2,25\n3\t0.125\t7\n", ',', true},
        {"CR LF line ends", "-1.5\t2.25\r\n3\t0.125\t7\r\n", '.', true},
        {"no line end after the last line", "-1.5\t2.25\n3\t0.125\t7", '.', true},
        {"empty line at the end", "-1.5\t2.25\n3\t0.125\t7\n\n", '.', true},
        {"empty lines between rows", "\n-1.5\t2.25\n\n\n3\t0.125\t7\n", '.', true},
        {"commas, point separator", "-1,5\t2,25\n3\t0,125\t7\n", '.', false},
        {"empty field", "-1.5\t\t2.25\n", '.', false},
        {"line starting with a TAB", "\t-1.5\t2.25\n", '.', false},
        {"two TABs at the end", "-1.5\t2.25\t\t\n", '.', false},
        {"not a number", "-1.5\tabc\n", '.', false},
        {"a line of blanks", "-1.5\t2.25\n   \n", '.', false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteValidFiles(dir);
        dir.Write("r717_ol.dat", c.contents);
        ammonia::SatTables s;
        if (c.loads) {
            ASSERT_NO_THROW(ammonia::LoadSatTables(s, dir.str(), c.separator));
            EXPECT_EQ(Row(s, 1, 1), row1);
            EXPECT_EQ(Row(s, 1, 2), row2);
            EXPECT_EQ(Row(s, 1, 3), std::vector<long double>(5, 0.0L));
            EXPECT_TRUE(s.Loaded(1));
            EXPECT_TRUE(s.Loaded(4));
        } else {
            // The first file fails, so table 2 stays at zero although its own file is valid.
            EXPECT_THROW(ammonia::LoadSatTables(s, dir.str(), c.separator), ConversionError);
            EXPECT_FALSE(s.Loaded(1));
            EXPECT_TRUE(AllZero(s, 2));
        }
    }
}

TEST(SatTables, ShortLinesFillOnlyTheirFirstCells) {
    TempDir dir;
    WriteValidFiles(dir);
    // Lines of three, one and eleven fields; the last fills the table's full width.
    dir.Write("r717_v.dat", "1\t2\t3\n4\n5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\n");
    ammonia::SatTables s;
    ammonia::LoadSatTables(s, dir.str());
    EXPECT_EQ(Row(s, 4, 1), (std::vector<long double>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Row(s, 4, 2), (std::vector<long double>{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Row(s, 4, 3), (std::vector<long double>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // The rows remember how many of their fields the file gave.
    EXPECT_EQ(s.Fields(4, 1), 3);
    // The count tells a cell that the file left out from one where it wrote 0, which the cells
    // alone cannot do. A row without a line reports 0 fields.
    EXPECT_EQ(s.Fields(4, 2), 1);
    EXPECT_EQ(s.Fields(4, 3), 11);
    EXPECT_EQ(s.Fields(4, 4), 0);
}

TEST(SatTables, MissingSecondFileLeavesTheFirstTableAndZeros) {
    TempDir dir;
    WriteValidFiles(dir);
    dir.Remove("r717_ov.dat");
    ammonia::SatTables s;
    Failure f = LoadFailure(s, dir);
    EXPECT_EQ(f.text, "File not found");
    EXPECT_EQ(f.file, "r717_ov.dat");
    EXPECT_EQ(Row(s, 1, 2), (std::vector<long double>{0, 4.29L, 1.566L, 200, 1}));
    EXPECT_TRUE(s.Loaded(1));
    // The files of tables 3 and 4 exist, but loading ended at table 2 and did not go on to them.
    for (int t = 2; t <= 4; ++t) {
        EXPECT_TRUE(AllZero(s, t)) << t;
        EXPECT_FALSE(s.Loaded(t)) << t;
    }
}

TEST(SatTables, FailureKeepsWhatWasReadBeforeIt) {
    TempDir dir;
    WriteValidFiles(dir);
    // The second line has an empty third field. The fields are stored as they are converted, so 3
    // and 4 remain in row 2, while the 5 after the gap is never reached.
    dir.Write("r717_l.dat", "1\t2\n3\t4\t\t5\n");
    ammonia::SatTables s;
    // The error names the file and the line, not only the field.
    try {
        ammonia::LoadSatTables(s, dir.str());
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "r717_l.dat, wiersz 2: '' is not a valid floating point value");
    }
    EXPECT_TRUE(s.Loaded(1));
    EXPECT_TRUE(s.Loaded(2));
    EXPECT_FALSE(s.Loaded(3));
    EXPECT_EQ(Row(s, 3, 1), (std::vector<long double>{1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Row(s, 3, 2), (std::vector<long double>{3, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(AllZero(s, 4));
}

TEST(SatTables, NoRoomForMoreRowsOrFields) {
    std::string hundred;
    for (int r = 1; r <= 100; ++r) hundred += std::to_string(r) + "\t1\n";
    {
        SCOPED_TRACE("100 rows and empty lines after them");
        TempDir dir;
        WriteValidFiles(dir);
        // The empty lines before and after the data must not count towards the limit of 100 rows.
        dir.Write("r717_ov.dat", "\n" + hundred + "\n\n");
        ammonia::SatTables s;
        ASSERT_NO_THROW(ammonia::LoadSatTables(s, dir.str()));
        EXPECT_EQ(s.Cell(2, 1, 100), 100);
    }
    {
        SCOPED_TRACE("101 rows");
        TempDir dir;
        WriteValidFiles(dir);
        dir.Write("r717_ov.dat", "\n" + hundred + "101\t1\n");
        ammonia::SatTables s;
        Failure f = LoadFailure(s, dir);
        EXPECT_EQ(f.text, "r717_ov.dat, wiersz 102: więcej niż 100 wierszy danych");
        EXPECT_EQ(f.line, 102);
        EXPECT_EQ(s.Cell(2, 1, 100), 100);
        EXPECT_FALSE(s.Loaded(2));
    }
    {
        SCOPED_TRACE("six fields in a table of five columns");
        TempDir dir;
        WriteValidFiles(dir);
        // The first line has five fields and a trailing TAB and is accepted. The second has a real
        // sixth field, which is refused only after the first five have been stored.
        dir.Write("r717_ol.dat", "1\t2\t3\t4\t5\t\n1\t2\t3\t4\t5\t6\n");
        ammonia::SatTables s;
        Failure f = LoadFailure(s, dir);
        EXPECT_EQ(f.text, "r717_ol.dat, wiersz 2: więcej pól niż 5 kolumn tablicy");
        EXPECT_EQ(f.file, "r717_ol.dat");
        EXPECT_EQ(f.line, 2);
        EXPECT_EQ(Row(s, 1, 2), (std::vector<long double>{1, 2, 3, 4, 5}));
    }
}

TEST(SatTables, FilesThatAreNotTextTablesAreRefused) {
    {
        SCOPED_TRACE("a directory in place of the file");
        TempDir dir;
        WriteValidFiles(dir);
        dir.Remove("r717_l.dat");
        // The path exists but is not a regular file, so the message has to differ from the one for
        // a missing file.
        std::filesystem::create_directory(dir.path() / "r717_l.dat");
        ammonia::SatTables s;
        Failure f = LoadFailure(s, dir);
        EXPECT_EQ(f.text, "Nie można odczytać pliku r717_l.dat: to nie jest zwykły plik");
        EXPECT_TRUE(s.Loaded(2));
        EXPECT_FALSE(s.Loaded(3));
    }
    {
        SCOPED_TRACE("a binary file");
        TempDir dir;
        WriteValidFiles(dir);
        // The literal is split after \x7f because E would otherwise be read as another hex digit.
        // The s suffix keeps the zero bytes, at which a plain C string would end.
        dir.Write("r717_ol.dat", "1\t2\n\x7f" "ELF\x02\x01\x01\0\0\0\n"s);
        ammonia::SatTables s;
        Failure f = LoadFailure(s, dir);
        EXPECT_EQ(f.text, "r717_ol.dat, wiersz 2: niedozwolony znak (to nie jest plik tekstowy)");
        EXPECT_EQ(s.Cell(1, 2, 1), 2);
    }
}

TEST(SatTables, UnreadableFileIsRefused) {
    // Root can open a file whatever its mode, so no error would occur and the test would fail for
    // no reason.
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not apply to root";
    TempDir dir;
    WriteValidFiles(dir);
    // Mode 0 leaves the file in place but forbids opening it, which has to give a message of its
    // own.
    chmod((dir.path() / "r717_v.dat").c_str(), 0);
    ammonia::SatTables s;
    Failure f = LoadFailure(s, dir);
    EXPECT_EQ(f.text, "Nie można otworzyć pliku r717_v.dat");
    EXPECT_TRUE(s.Loaded(3));
    EXPECT_FALSE(s.Loaded(4));
}

TEST(SatTables, ReloadingMarksLaterTablesNotLoaded) {
    TempDir dir;
    WriteValidFiles(dir);
    ammonia::SatTables s;
    ammonia::LoadSatTables(s, dir.str());
    // Removing the first file stops the second load before it reads anything. The flags set by the
    // first load must still be cleared, or old values would pass for the result of the new one.
    dir.Remove("r717_ol.dat");
    EXPECT_EQ(LoadFailure(s, dir).text, "File not found");
    for (int t = 1; t <= 4; ++t) EXPECT_FALSE(s.Loaded(t)) << t;
}

}  // namespace
}  // namespace r717
