#include "ammonia/sat_tables.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "common/number_text.h"

namespace r717::ammonia {

namespace {

constexpr const char* kFileNames[SatTables::kTables] = {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat"};

// Offset of the first cell of each table in the store.
constexpr std::size_t kTableOffset[SatTables::kTables] = {
    0, 5 * SatTables::kRows, 10 * SatTables::kRows, 18 * SatTables::kRows};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string LineText(const std::string& file, int line) {
    return file + ", wiersz " + std::to_string(line);
}

// Stores the fields of one non-empty line as row `row` of `table`: a field
// ends at a TAB or at the last character of the line, so a TAB after the
// last field adds none.
void StoreLine(SatTables& store, int table, int row, const std::string& line, int lineNumber, char sep) {
    const int columns = SatTables::Columns(table);
    int column = 1;
    std::string field;
    for (std::size_t k = 0; k < line.size(); ++k) {
        char ch = line[k] == '.' ? sep : line[k];
        if (ch != '\t') field += ch;
        if (ch == '\t' || k + 1 == line.size()) {
            if (column > columns)
                throw DataFileError(LineText(kFileNames[table - 1], lineNumber) + ": więcej pól niż " +
                                        std::to_string(columns) + " kolumn tablicy",
                                    kFileNames[table - 1], lineNumber);
            long double value;
            try {
                value = ParseNumber(field, sep).value();
            } catch (const ConversionError& e) {
                throw ConversionError(LineText(kFileNames[table - 1], lineNumber), e);
            }
            store.SetCell(table, column, row, value);
            field.clear();
            ++column;
        }
    }
}

void LoadTable(SatTables& store, int table, const std::filesystem::path& directory, char sep) {
    const std::string name = kFileNames[table - 1];
    const std::filesystem::path path = directory / name;

    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) throw DataFileError("File not found", name);
    // A directory, a pipe or a device: refused before it is opened, so that
    // nothing waits for a writer or reads without end.
    if (!ec && status.type() != std::filesystem::file_type::regular)
        throw DataFileError("Nie można odczytać pliku " + name + ": to nie jest zwykły plik", name);

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw DataFileError("Nie można otworzyć pliku " + name, name);

    int lineNumber = 0;  // lines of the file, empty ones included
    int row = 0;         // rows stored
    std::string line;
    bool atEnd = false;
    while (!atEnd) {
        line.clear();
        ++lineNumber;
        for (;;) {
            int ch = std::getc(file.get());
            if (ch == EOF) {
                if (std::ferror(file.get())) throw DataFileError("Błąd odczytu pliku " + name, name, lineNumber);
                atEnd = true;
                break;
            }
            if (ch == '\n') break;
            line += static_cast<char>(ch);
            // Control characters other than TAB (and the CR of a CR LF) do
            // not occur in a table of numbers.
            unsigned char c = static_cast<unsigned char>(ch);
            if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F)
                throw DataFileError(LineText(name, lineNumber) + ": niedozwolony znak (to nie jest plik tekstowy)",
                                    name, lineNumber);
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\r') != std::string::npos)
            throw DataFileError(LineText(name, lineNumber) + ": niedozwolony znak (to nie jest plik tekstowy)", name,
                                lineNumber);
        if (line.empty()) continue;  // an empty line takes no row
        if (++row > SatTables::kRows)
            throw DataFileError(LineText(name, lineNumber) + ": więcej niż " + std::to_string(SatTables::kRows) +
                                    " wierszy danych",
                                name, lineNumber);
        StoreLine(store, table, row, line, lineNumber, sep);
    }
    store.SetLoaded(table, true);
}

}  // namespace

std::size_t SatTables::FieldIndex(int table, int row) {
    CheckedTable(table);
    if (row < 1 || row > kRows)
        throw std::out_of_range("row " + std::to_string(row) + " of saturation table " + std::to_string(table));
    return static_cast<std::size_t>(table - 1) * kRows + static_cast<std::size_t>(row - 1);
}

const char* SatTables::FileName(int table) { return kFileNames[CheckedTable(table) - 1]; }

int SatTables::CheckedTable(int table) {
    if (table < 1 || table > kTables) throw std::out_of_range("saturation table " + std::to_string(table));
    return table;
}

std::size_t SatTables::Index(int table, int column, int row) {
    CheckedTable(table);
    if (column < 1 || column > Columns(table) || row < 1 || row > kRows)
        throw std::out_of_range("cell (" + std::to_string(table) + ", " + std::to_string(column) + ", " +
                                std::to_string(row) + ") of the saturation tables");
    return kTableOffset[table - 1] + static_cast<std::size_t>(column - 1) * kRows + static_cast<std::size_t>(row - 1);
}

void LoadSatTables(SatTables& store, const std::string& directory, char decimalSeparator) {
    for (int table = 1; table <= SatTables::kTables; ++table) store.SetLoaded(table, false);
    for (int table = 1; table <= SatTables::kTables; ++table) LoadTable(store, table, directory, decimalSeparator);
}

}  // namespace r717::ammonia
