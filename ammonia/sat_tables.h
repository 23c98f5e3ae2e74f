// The four saturation tables of ammonia and their loading from text files.
//
//   SatTables                      the store: tables 1 … 4 of 5, 5, 8, 11
//                                  columns × 100 rows, cells from 1, all 0
//                                  when new; per table a flag "loaded
//                                  completely", per row the number of its
//                                  fields that hold a value
//   LoadSatTables(store, dir, sep) reads r717_ol.dat, r717_ov.dat,
//                                  r717_l.dat, r717_v.dat from dir into it
//   DataFileError                  a data file that cannot be read or has
//                                  no room in the store (ConversionError for
//                                  a field that is not a number)
//
// File format: one row per line, fields separated by one TAB (a TAB after
// the last field adds nothing), "." or the given decimal separator in the
// numbers, at most 100 rows and at most as many fields as the table has
// columns. An empty line is skipped and takes no row; a line ending in
// CR LF counts as ending in LF.
#pragma once

#include <array>
#include <string>

#include "common/real.h"
#include "common/text_file.h"

namespace r717::ammonia {

// A data file that cannot be opened or read, or whose contents have no room
// in the store. file() is the bare file name, line() the line of the file
// (counted from 1, empty lines included) or 0 when the whole file is meant.
class DataFileError : public FileError {
public:
    DataFileError(const std::string& text, std::string file, int line = 0)
        : FileError(text), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

class SatTables {
public:
    static constexpr int kTables = 4;
    static constexpr int kRows = 100;
    static constexpr int kMaxColumns = 11;

    // Columns of table 1 … 4: 5, 5, 8, 11.
    static constexpr int Columns(int table) {
        constexpr int columns[kTables] = {5, 5, 8, 11};
        return table >= 1 && table <= kTables ? columns[table - 1] : 0;
    }
    // Bare file name of table 1 … 4: "r717_ol.dat", "r717_ov.dat",
    // "r717_l.dat", "r717_v.dat".
    static const char* FileName(int table);

    // Cell (table, column, row), all counted from 1; indices outside the
    // table throw std::out_of_range.
    long double Cell(int table, int column, int row) const { return cells_[Index(table, column, row)]; }
    // Also counts the cell and those before it in its row as holding a value.
    void SetCell(int table, int column, int row, long double value) {
        cells_[Index(table, column, row)] = value;
        int& fields = fields_[FieldIndex(table, row)];
        if (fields < column) fields = column;
    }
    // The fields of a row that hold a value: the highest column written
    // (SetCell, or a field read from the file). 0 for a row that no line of
    // the file reached; less than Columns(table) for a short line.
    int Fields(int table, int row) const { return fields_[FieldIndex(table, row)]; }

    // True once LoadSatTables has read the table's file to its end without
    // an error; false in a new store.
    bool Loaded(int table) const { return loaded_.at(CheckedTable(table) - 1); }
    void SetLoaded(int table, bool loaded) { loaded_.at(CheckedTable(table) - 1) = loaded; }

private:
    static int CheckedTable(int table);
    static std::size_t Index(int table, int column, int row);
    static std::size_t FieldIndex(int table, int row);

    // Table by table, column by column, row by row.
    std::array<long double, (5 + 5 + 8 + 11) * kRows> cells_{};
    std::array<bool, kTables> loaded_{};
    std::array<int, kTables * kRows> fields_{};
};

// Reads the four data files from `directory` into `store`, tables 1 to 4 in
// turn; every "." in a field is read as `decimalSeparator`, so a file written
// with points loads whatever the separator is, and one written with the
// separator itself loads as well.
//
// The first failure ends the loading and is thrown after what was read is
// stored: the tables before keep their contents (and are marked loaded), the
// table being read keeps the rows and fields read so far, the later tables
// keep what they held. Failures:
//   - a missing file: DataFileError "File not found";
//   - a directory, an unreadable file, a read error, a binary file, a line
//     beyond the 100th row or with more fields than the table has columns:
//     DataFileError with a Polish text naming the file (and the line);
//   - a field that is not a number (an empty field among them):
//     ConversionError, its text preceded by the file and line
//     ("r717_ol.dat, wiersz 10: '1.2abc' is not a valid floating point value").
void LoadSatTables(SatTables& store, const std::string& directory = ".", char decimalSeparator = '.');

}  // namespace r717::ammonia
