// The reference correlations against the transport columns of the saturation
// tables (data/r717_l.dat, data/r717_v.dat and the fine grid they are made
// from, data/reference/r717_saturation_fine.tsv), which hold the older
// correlations (viscosity of Fenghour et al. 1995, conductivity of Tufeu et
// al. 1984) on the same equation of state. The caloric columns of the same
// rows agree to their 10 digits: the same equation and saturated states. The
// transport columns differ by what the two generations of correlations
// differ; each largest difference (with its temperature) is printed, and
// held within a little more than what it is, so that a change of either side
// shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ammonia/eos/transport.h"

namespace r717::eos {
namespace {

using Rows = std::vector<std::vector<long double>>;

// A tab-separated file of the source tree; a field that is not a number
// (the fine grid's "-nan" where its own critical enhancement failed) is NaN.
Rows ReadRows(const std::string& relative, bool header) {
    const char* dir = std::getenv("R717_SOURCE_DIR");
    if (!dir) throw std::runtime_error("R717_SOURCE_DIR is not set");
    std::ifstream in(std::string(dir) + "/" + relative);
    if (!in) throw std::runtime_error("cannot read " + relative);
    Rows rows;
    std::string line;
    if (header) std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<long double> row;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) {
            char* end = nullptr;
            const long double v = std::strtold(field.c_str(), &end);
            row.push_back(end != field.c_str() && std::isfinite(v) ? v : NAN);
        }
        rows.push_back(row);
    }
    return rows;
}

// The largest relative difference of one column and where it is.
struct Worst {
    const char* what;
    long double difference = 0;  // ours/table − 1
    long double t = 0;           // °C
    void Add(long double ours, long double table, long double tC) {
        if (std::isnan(table)) return;
        const long double d = ours / table - 1;
        if (std::fabs(d) > std::fabs(difference)) {
            difference = d;
            t = tC;
        }
    }
};

std::ostream& operator<<(std::ostream& out, const Worst& w) {
    return out << "  " << w.what << ": " << static_cast<double>(100 * w.difference) << " % at "
               << static_cast<double>(w.t) << " °C\n";
}

struct Saturated {
    Transport liquid, vapour;
};
Saturated At(long double tC) {
    const long double T = tC + 273.15L;
    const Saturation sat = SaturationAtT(T);
    return {TransportTRho(T, sat.rhoLiquid), TransportTRho(T, sat.rhoVapour)};
}

// The programs' tables 3 and 4 (−48 … 116 °C, 42 rows each). Columns:
// r717_l.dat t, cp′ [kJ/(kg·K)], λ′ [W/(m·K)], η′ [10⁻⁶ Pa·s];
// r717_v.dat t, cp″, cv″ [kJ/(kg·K)], …, w″ [m/s], λ″ [10⁻³ W/(m·K)], η″ [10⁻⁶ Pa·s].
TEST(TransportAgainstTables, SaturationTables) {
    Worst etaL{"η′"}, lambdaL{"λ′"}, etaV{"η″"}, lambdaV{"λ″"};
    for (const auto& row : ReadRows("data/r717_l.dat", false)) {
        const Transport l = At(row[0]).liquid;
        EXPECT_NEAR((l.state.cp / 1000).value() / row[1], 1, 1e-9L) << row[0];
        etaL.Add(l.eta.value() * 1e6L, row[3], row[0]);
        lambdaL.Add(l.lambda.value(), row[2], row[0]);
    }
    for (const auto& row : ReadRows("data/r717_v.dat", false)) {
        const Transport v = At(row[0]).vapour;
        EXPECT_NEAR((v.state.cp / 1000).value() / row[1], 1, 1e-9L) << row[0];
        EXPECT_NEAR((v.state.cv / 1000).value() / row[2], 1, 1e-9L) << row[0];
        EXPECT_NEAR(v.state.w.value() / row[5], 1, 1e-9L) << row[0];
        etaV.Add(v.eta.value() * 1e6L, row[7], row[0]);
        lambdaV.Add(v.lambda.value() * 1e3L, row[6], row[0]);
    }
    std::cout << "Reference correlations against the saturation tables (−48 … 116 °C):\n"
              << etaL << lambdaL << etaV << lambdaV;
    // Measured: η′ −8.91 % at 116 °C, λ′ −16.66 % at −48 °C, η″ −0.74 % at
    // 116 °C, λ″ +23.31 % at 116 °C.
    EXPECT_NEAR(etaL.difference, -0.0891L, 0.001L);
    EXPECT_NEAR(lambdaL.difference, -0.1666L, 0.001L);
    EXPECT_NEAR(etaV.difference, -0.0074L, 0.001L);
    EXPECT_NEAR(lambdaV.difference, 0.2331L, 0.001L);
}

// The fine grid, every 0.05 K from −77.60 to 132.25 °C: the whole saturation
// line, with the critical region apart (the two enhancements differ most
// there).
TEST(TransportAgainstTables, FineGrid) {
    Worst etaL{"η′"}, lambdaL{"λ′"}, etaV{"η″"}, lambdaV{"λ″"};
    Worst etaLc{"η′"}, lambdaLc{"λ′"}, etaVc{"η″"}, lambdaVc{"λ″"};
    for (const auto& row : ReadRows("data/reference/r717_saturation_fine.tsv", true)) {
        const long double t = row[0];
        const Saturated s = At(t);
        const bool critical = t > 125;
        (critical ? etaLc : etaL).Add(s.liquid.eta.value() * 1e6L, row[10], t);
        (critical ? lambdaLc : lambdaL).Add(s.liquid.lambda.value(), row[9], t);
        (critical ? etaVc : etaV).Add(s.vapour.eta.value() * 1e6L, row[21], t);
        (critical ? lambdaVc : lambdaV).Add(s.vapour.lambda.value() * 1e3L, row[20], t);
    }
    std::cout << "Reference correlations against the fine saturation grid, −77.60 … 125 °C:\n"
              << etaL << lambdaL << etaV << lambdaV << "above 125 °C (to 132.25 °C):\n"
              << etaLc << lambdaLc << etaVc << lambdaVc;
    // Measured: up to 125 °C η′ −10.30 % (at 125 °C), λ′ −25.68 % (at
    // −77.60 °C), η″ −2.45 % and λ″ +24.69 % (both at 125 °C); above it, up
    // to 132.25 °C, η′ −10.8 %, η″ −7.7 %, and λ′ and λ″ up to 2.5 times
    // the tables' near the critical point (the older enhancement is far
    // smaller there).
    EXPECT_NEAR(etaL.difference, -0.1030L, 0.001L);
    EXPECT_NEAR(lambdaL.difference, -0.2568L, 0.001L);
    EXPECT_NEAR(etaV.difference, -0.0245L, 0.001L);
    EXPECT_NEAR(lambdaV.difference, 0.2469L, 0.001L);
    EXPECT_LT(std::fabs(etaLc.difference), 0.12L);
    EXPECT_LT(std::fabs(etaVc.difference), 0.09L);
}

}  // namespace
}  // namespace r717::eos
