// Property tables: rows of saturated ammonia over a range of temperatures or
// pressures, and rows of superheated vapour or of compressed liquid at one
// pressure over a range of temperatures, with the texts that copy them to a
// spreadsheet. Plain C++;
// the tables window (velmira/ui/tables_window.h) reads the inputs, calls
// MakePropertyTable and shows the result.
//
// Every value is the one the single-state window shows for the same state:
//   - saturation: the calculations of the thermodynamic and transport
//     windows (velmira/saturated.h), with their units and formats; the
//     transport columns at the temperature as a double, as that calculation
//     works, and only where its range reaches (the cells of the other rows
//     are empty). With TransportSource::Reference the transport columns are
//     instead those of the model given (the reference equation: c_p, c_v, κ, w and
//     the reference correlations' η and λ, with ν, a and Pr from them) at
//     its own saturated liquid and vapour at the row's temperature (by
//     pressure: at the model's saturation temperature of the row's
//     pressure), on every row its saturation line reaches; the surface
//     tension and the isentropic exponent, which it does not give, stay
//     empty;
//   - superheated vapour: the chosen vapour model (ammonia/vapour_model.h)
//     within its validity region, each row's phase as the model decides it.
//     A model without liquid (the program's) is tabulated as the
//     superheated window shows it: a row below the saturation temperature
//     stays in the table with its temperature, the state "poniżej
//     nasycenia" and empty values. A model with liquid (the reference
//     equation), whose values span orders of magnitude, is tabulated with
//     its density and six significant digits, the state column naming the
//     phase. The columns of c_p, c_v, κ, w, η, ν, λ and Pr follow where the
//     model gives them (the superheated window's further results);
//   - compressed liquid: the same columns on a model with liquid, at one
//     pressure; a row at or above the saturation temperature of the
//     pressure is not compressed liquid: it keeps its temperature and its
//     state ("powyżej nasycenia", or "stan nadkrytyczny" above the critical
//     point) with empty values, as the superheated table keeps a row below
//     saturation.
// A row's key (temperature or pressure) is from + i·step rounded to 12
// significant digits of the range, so that the row at 0,1 °C steps is the
// state the single-state window computes for the text "0,1".
#pragma once

#include <string>
#include <vector>

#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/real.h"

namespace r717::velmira {

inline constexpr int kMaxTableRows = 10000;

enum class TableKind {
    SaturationByTemperature,
    SaturationByPressure,
    Superheated,  // at one pressure, over a range of temperatures
    Subcooled,    // compressed liquid at one pressure, over a range of temperatures
};

// Where the transport columns of a saturation table come from.
enum class TransportSource {
    Tables,     // the program's saturation tables (the transport window's values)
    Reference,  // the transport properties of a vapour model at its saturated phases
};

// The inputs as typed, with the locale's decimal separator.
struct TableInput {
    TableKind kind = TableKind::SaturationByTemperature;
    // The vapour model of a superheated or subcooled table (the latter: one
    // with liquid), and of the transport columns of a saturation table with
    // TransportSource::Reference.
    ammonia::VapourModelPtr model;
    std::string from, to, step;
    std::string pressure;  // bar; superheated and subcooled tables only
    TransportSource transport = TransportSource::Tables;  // saturation tables only
};

enum class TableField { Pressure, From, To, Step };

// The caption of an input field as the window shows it and the messages
// name it: "Od [°C]", "Krok [bar]", "Ciśnienie [bar]".
std::string FieldCaption(TableKind kind, TableField field);
// The accepted ranges, as the window's hint below the fields shows them.
// `model`: of a superheated or subcooled table.
std::string RangeHint(TableKind kind, const ammonia::VapourModel* model, char decimalSeparator);

// An input that cannot be tabulated: the text names the field by its
// caption and says what it accepts.
class TableInputError : public CalcError {
public:
    using CalcError::CalcError;
};

struct TableColumn {
    std::string caption;  // "Entalpia właściwa pary h″"
    std::string unit;     // "kJ/kg"; empty for a pure number and for the state column
    int precision = 5;    // at most this many significant digits
    int decimals = 2;     // digits after the separator
    // Decimals that depend on the shown value (the vapour's volume and
    // density, the pressure), as the single-state window chooses them; null:
    // `decimals` always.
    int (*decimalsOf)(Real shown) = nullptr;
    bool text = false;  // a column of words (the state), not numbers
};

// "caption [unit]", or the caption alone without a unit.
std::string HeaderText(const TableColumn& column);

// One cell: a number in the column's unit, a word (state column), or empty.
struct TableCell {
    enum class Kind : unsigned char { Empty, Number, Word } kind = Kind::Empty;
    long double number = 0;
    const char* word = nullptr;  // a constant text
};

struct PropertyTable {
    std::vector<TableColumn> columns;
    std::vector<TableCell> cells;  // row by row
    int rows = 0;

    int Columns() const { return static_cast<int>(columns.size()); }
    const TableCell& Cell(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * columns.size() + static_cast<std::size_t>(column)];
    }
};

// The words of the state column.
inline constexpr const char* kStateSuperheated = "para przegrzana";
inline constexpr const char* kStateBelowSaturation = "poniżej nasycenia";
inline constexpr const char* kStateVapour = "para";
inline constexpr const char* kStateLiquid = "ciecz";
inline constexpr const char* kStateSupercritical = "stan nadkrytyczny";
inline constexpr const char* kStateAboveSaturation = "powyżej nasycenia";

// The table the input asks for. An input that cannot be tabulated throws
// TableInputError (a text that is not a number, a value outside the range
// of the tables or of the model, "Do" below "Od", a step not above 0, more
// than kMaxTableRows rows); a failing property function throws its own
// CalcError. No partial table is returned.
PropertyTable MakePropertyTable(const TableInput& input, const ammonia::SatProperties& properties, char decimalSeparator);

// The cell as the table shows it: the number with the column's decimals and
// the separator given, the word, or "".
std::string CellText(const PropertyTable& table, int row, int column, char decimalSeparator);

// The header line and the given rows of the given columns (indices in
// ascending order), fields separated by `fieldSeparator`, each line ended
// by `lineEnd`, each field as common/delimited_text.h writes it.
std::string DelimitedText(const PropertyTable& table, const std::vector<int>& rows, const std::vector<int>& columns,
                          char fieldSeparator, char decimalSeparator, const char* lineEnd);

// The whole table as a CSV file's bytes (common/delimited_text.h): the
// header line with the units, then the rows.
std::string CsvText(const PropertyTable& table, char decimalSeparator);
// Rows and columns as tab-separated lines with the header, for the
// clipboard; all of them when both lists are empty.
std::string TsvText(const PropertyTable& table, const std::vector<int>& rows, const std::vector<int>& columns,
                    char decimalSeparator);

}  // namespace r717::velmira
