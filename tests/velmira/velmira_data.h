// Helpers of the VELMIRA tests without any toolkit: the data files of the
// source tree and the properties read from them, and comparison of shown
// numbers with the values they stand for.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <functional>
#include <memory>

#include "ammonia/program_model.h"
#include "ammonia/sat_properties.h"
#include "common/number_text.h"

namespace r717::test {

inline std::string SourceDataDir() {
    const char* root = std::getenv("R717_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data";
}

// The properties of the data files that ship with the programs. Loaded
// once; the windows keep a reference to it.
inline const ammonia::SatProperties& DataProperties() {
    static const ammonia::SatProperties properties = [] {
        ammonia::SatProperties p;
        p.Load(SourceDataDir(), '.');
        return p;
    }();
    return properties;
}

// The program's vapour model with each compression's end changed by
// `change` (given the end and the start): how the callers meet a compression
// that does not converge or gives odd values.
class ChangedCompression : public ammonia::ProgramModel {
public:
    using Change = std::function<void(ammonia::CompressionEnd& end, const ammonia::VapourState& from)>;
    ChangedCompression(const ammonia::SatProperties& properties, Change change)
        : ProgramModel(properties), change_(std::move(change)) {}
    ammonia::CompressionEnd Compress(const ammonia::VapourState& from, Real p, const ammonia::CompressionNames& names,
                                     Working& rec) const override {
        ammonia::CompressionEnd end = ProgramModel::Compress(from, p, names, rec);
        change_(end, from);
        return end;
    }

private:
    Change change_;
};
inline ammonia::VapourModelPtr ChangedProgramModel(ChangedCompression::Change change) {
    return std::make_shared<ChangedCompression>(DataProperties(), std::move(change));
}
inline ammonia::VapourModelPtr DataProgramModel() { return ammonia::MakeProgramModel(DataProperties()); }

// The cells of a data file, one vector per line (rows counted from 0 here).
inline std::vector<std::vector<long double>> DataRows(const std::string& file) {
    std::ifstream in(SourceDataDir() + "/" + file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::vector<long double>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<long double> cells;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t'))
            if (!field.empty() && field != "\r") cells.push_back(std::strtold(field.c_str(), nullptr));
        if (!cells.empty()) rows.push_back(cells);
    }
    return rows;
}

// The row of a data file whose first cell is t.
inline std::vector<long double> DataRowAt(const std::string& file, long double t) {
    for (const auto& row : DataRows(file))
        if (row[0] == t) return row;
    ADD_FAILURE() << file << " has no row at " << static_cast<double>(t);
    return std::vector<long double>(11, 0.0L);
}

// The text shows `expected` with P significant digits and D decimals. The
// interpolation returns a table's cell up to its last bit, which may tip a
// last digit that lies exactly on a rounding boundary: both neighbours are
// accepted there.
inline ::testing::AssertionResult Shows(const std::string& shown, long double expected, int precision, int decimals,
                                        char sep = '.') {
    for (long double factor : {1.0L, 1 - 1e-15L, 1 + 1e-15L})
        if (shown == FormatFixed(expected * factor, precision, decimals, sep)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows \"" << shown << "\", expected \""
                                         << FormatFixed(expected, precision, decimals, sep) << "\" ("
                                         << static_cast<double>(expected) << ")";
}

}  // namespace r717::test
