// Writes the four saturation tables of ammonia (r717_ol.dat, r717_ov.dat,
// r717_l.dat, r717_v.dat) from the fine reference grid, keeping in each the
// 42 rows that make the programs' natural cubic spline most accurate.
//
//   make_sat_tables REFERENCE_TSV OUTPUT_DIR
//
// The reference grid gives saturated ammonia every 0.05 K. For each table the
// tool chooses 42 of its rows so that the worst interpolation error of the
// table's columns, relative to each column's target, is as small as it can
// make it. The error is that of the spline the programs evaluate (same
// knots, same arithmetic), measured at every grid point that the windows can
// ask for. Rows are placed first by equidistributing the error over the
// intervals, then moved, singly or in runs, while that lowers the worst
// error. Every
// field of a written row is the reference grid's own text, so the files hold
// exactly the digits of the reference. The run is deterministic: running it
// again writes the same files.
#include "common/spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Columns of the reference grid (counted from 0).
enum RefColumn {
    kT, kP, kVL, kHL, kSL, kVV, kHV, kSV,
    kCpL, kLambdaL, kEtaL, kNuL, kAL, kPrL, kSigma,
    kCpV, kCvV, kKappaRatioV, kIsentropicV, kSoundV, kLambdaV, kEtaV, kNuV, kAV, kPrV,
    kRefColumns
};

// The grid's header: each column's quantity and unit. The units are those
// of the data files, so fields are copied unchanged.
const char* const kRefHeader[kRefColumns] = {
    "t [C]",
    "p [bar]",
    "v' [dm3/kg]",
    "h' [kJ/kg]",
    "s' [kJ/(kg K)]",
    "v'' [dm3/kg]",
    "h'' [kJ/kg]",
    "s'' [kJ/(kg K)]",
    "cp' [kJ/(kg K)]",
    "lambda' [W/(m K)]",
    "eta' [1e-6 Pa s]",
    "nu' [1e-6 m2/s]",
    "a' [1e-6 m2/s]",
    "Pr' [-]",
    "sigma [1e-3 N/m]",
    "cp'' [kJ/(kg K)]",
    "cv'' [kJ/(kg K)]",
    "cp''/cv'' [-]",
    "kappa'' = w''^2 rho''/p [-]",
    "w'' [m/s]",
    "lambda'' [1e-3 W/(m K)]",
    "eta'' [1e-6 Pa s]",
    "nu'' [1e-6 m2/s]",
    "a'' [1e-6 m2/s]",
    "Pr'' [-]",
};

constexpr int kRows = 42;      // rows every lookup interpolates
constexpr int kLast = kRows - 1;

struct Grid {
    std::vector<std::array<std::string, kRefColumns>> text;
    std::vector<std::array<long double, kRefColumns>> value;
    std::vector<std::array<bool, kRefColumns>> finite;
    int size() const { return static_cast<int>(text.size()); }
};

Grid ReadGrid(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    Grid g;
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error(path + ": empty file");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string expected;
    for (int c = 0; c < kRefColumns; ++c) {
        if (c) expected += '\t';
        expected += kRefHeader[c];
    }
    if (line != expected) throw std::runtime_error(path + ": unexpected columns or units in the header");
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::array<std::string, kRefColumns> fields;
        std::array<long double, kRefColumns> values{};
        std::array<bool, kRefColumns> ok{};
        std::size_t pos = 0;
        for (int c = 0; c < kRefColumns; ++c) {
            std::size_t tab = line.find('\t', pos);
            if ((tab == std::string::npos) != (c == kRefColumns - 1))
                throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected " +
                                         std::to_string(kRefColumns) + " fields");
            fields[c] = line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos);
            pos = tab + 1;
            const char* s = fields[c].c_str();
            char* end = nullptr;
            values[c] = std::strtold(s, &end);
            if (fields[c].empty() || *end != '\0')
                throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": not a number: " + fields[c]);
            ok[c] = std::isfinite(values[c]);
        }
        if (!ok[kT] || !ok[kP]) throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": no t or p");
        if (!g.value.empty() && (values[kT] <= g.value.back()[kT] || values[kP] <= g.value.back()[kP]))
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": t and p must increase");
        g.text.push_back(fields);
        g.value.push_back(values);
        g.finite.push_back(ok);
    }
    if (g.size() < kRows) throw std::runtime_error(path + ": too few rows");
    return g;
}

// One accuracy requirement: the spline of `value` over `key` through the
// table's rows, against the grid, at every grid point of the accepted range.
struct Check {
    const char* name;
    int key;                // reference column of the lookup's key
    int value;              // reference column looked up
    bool relative;          // error relative to the value, else absolute
    long double target;     // worst error allowed (fraction or column unit)
    const char* unit;       // unit of an absolute error
};

struct TableDef {
    const char* file;
    std::vector<int> columns;        // reference columns, in file order
    // Accepted inputs of the windows: temperatures tLo … tHi (°C) and
    // pressures pLo … pHi (bar), the latter turned into temperatures by the
    // pressure lookup of table 1. The table's rows must cover both.
    long double tLo, tHi, pLo, pHi;
    std::vector<Check> checks;
};

constexpr long double kPercent = 0.01L;

std::vector<TableDef> Tables() {
    return {
        {"r717_ol.dat", {kT, kP, kVL, kHL, kSL}, -70.0L, 132.0L, 0.109L, 112.98L,
         {{"p", kT, kP, true, 0.005L * kPercent, ""},
          {"v'", kT, kVL, true, 0.03L * kPercent, ""},
          {"h'", kT, kHL, false, 0.1L, "kJ/kg"},
          {"s'", kT, kSL, false, 0.0003L, "kJ/(kg K)"},
          {"t(p)", kP, kT, false, 0.01L, "K"}}},
        {"r717_ov.dat", {kT, kP, kVV, kHV, kSV}, -70.0L, 132.0L, 0.109L, 112.98L,
         {{"v''", kT, kVV, true, 0.03L * kPercent, ""},
          {"h''", kT, kHV, false, 0.1L, "kJ/kg"},
          {"s''", kT, kSV, false, 0.0003L, "kJ/(kg K)"}}},
        {"r717_l.dat", {kT, kCpL, kLambdaL, kEtaL, kNuL, kAL, kPrL, kSigma}, -48.0L, 116.0L, 0.459L, 84.621L,
         {{"cp'", kT, kCpL, true, 0.005L * kPercent, ""},
          {"lambda'", kT, kLambdaL, true, 0.005L * kPercent, ""},
          {"eta'", kT, kEtaL, true, 0.005L * kPercent, ""},
          {"nu'", kT, kNuL, true, 0.005L * kPercent, ""},
          {"a'", kT, kAL, true, 0.005L * kPercent, ""},
          {"sigma", kT, kSigma, true, 0.005L * kPercent, ""}}},
        {"r717_v.dat", {kT, kCpV, kCvV, kKappaRatioV, kIsentropicV, kSoundV, kLambdaV, kEtaV, kNuV, kAV, kPrV},
         -48.0L, 116.0L, 0.459L, 84.621L,
         {{"cp''", kT, kCpV, true, 0.005L * kPercent, ""},
          {"cv''", kT, kCvV, true, 0.005L * kPercent, ""},
          {"cp''/cv''", kT, kKappaRatioV, true, 0.005L * kPercent, ""},
          {"kappa''", kT, kIsentropicV, true, 0.005L * kPercent, ""},
          {"w''", kT, kSoundV, true, 0.005L * kPercent, ""},
          {"lambda''", kT, kLambdaV, true, 0.005L * kPercent, ""},
          {"eta''", kT, kEtaV, true, 0.005L * kPercent, ""},
          {"nu''", kT, kNuV, true, 0.005L * kPercent, ""},
          {"a''", kT, kAV, true, 0.005L * kPercent, ""},
          {"Pr''", kT, kPrV, true, 0.005L * kPercent, ""}}},
    };
}

using Rows = std::array<int, kRows>;  // grid indices of the table's rows, ascending

// The spline of one check through the chosen rows, built with the same
// code as r717::CubicSpline, so that the value at every grid point is
// the value the programs compute; it is built once and evaluated at many
// points, which is what makes the search fast.
struct FastSpline {
    long double X[kRows], Y[kRows], M[kRows];

    void Build(const Grid& g, const Rows& rows, int key, int value) {
        for (int k = 0; k < kRows; ++k) {
            X[k] = g.value[rows[k]][key];
            Y[k] = g.value[rows[k]][value];
        }
        r717::NaturalSplineMoments(kLast, X, Y, M);
        for (int i = 0; i < kLast; ++i) piece[i] = r717::SplinePieceAt(X, Y, M, i);
    }

    // The cubic of every interval, with the lookup's own expressions.
    r717::SplinePiece piece[kLast];

    // Value at x on interval i (X[i] ≤ x ≤ X[i+1]).
    long double At(int i, long double x) const { return piece[i].At(x - X[i]); }
};

// Everything the search needs about one table: the grid, the checks, which
// grid points each check is measured at, and where the first and last rows
// may lie.
class TableProblem {
public:
    TableProblem(const Grid& g, const TableDef& def) : g_(g), def_(def) {
        const int n = g.size();
        // A grid point is asked for when its temperature is accepted, or when
        // its pressure is (the window then looks the properties up at the
        // temperature of that pressure).
        auto tAccepted = [&](int j) { return g.value[j][kT] >= def.tLo && g.value[j][kT] <= def.tHi; };
        auto pAccepted = [&](int j) { return g.value[j][kP] >= def.pLo && g.value[j][kP] <= def.pHi; };
        for (const Check& c : def.checks) {
            Points pts;
            for (int j = 0; j < n; ++j)
                if (c.key == kP ? pAccepted(j) : (tAccepted(j) || pAccepted(j))) {
                    if (!g.finite[j][c.value] || (c.relative && g.value[j][c.value] == 0.0L))
                        throw std::runtime_error(std::string(def.file) + ": no usable " + c.name + " at t = " +
                                                 g.text[j][kT]);
                    pts.row.push_back(j);
                    pts.x.push_back(g.value[j][c.key]);
                    pts.y.push_back(g.value[j][c.value]);
                    pts.weight.push_back(1.0L / ((c.relative ? std::fabs(g.value[j][c.value]) : 1.0L) * c.target));
                }
            points_.push_back(pts);
        }
        // Rows usable at all: every column of the table finite.
        usable_.assign(n, true);
        for (int j = 0; j < n; ++j)
            for (int c : def.columns) usable_[j] = usable_[j] && g.finite[j][c];
        // The first row must lie at or below the lowest accepted temperature
        // and pressure, the last at or above the highest.
        firstMax_ = -1;
        lastMin_ = n;
        for (int j = 0; j < n; ++j)
            if (g.value[j][kT] <= def.tLo && g.value[j][kP] <= def.pLo) firstMax_ = j;
        for (int j = n - 1; j >= 0; --j)
            if (g.value[j][kT] >= def.tHi && g.value[j][kP] >= def.pHi) lastMin_ = j;
        while (firstMax_ >= 0 && !usable_[firstMax_]) --firstMax_;
        while (lastMin_ < n && !usable_[lastMin_]) ++lastMin_;
        lastMax_ = n - 1;
        while (lastMax_ > lastMin_ && !usable_[lastMax_]) --lastMax_;
        firstMin_ = 0;
        while (firstMin_ < firstMax_ && !usable_[firstMin_]) ++firstMin_;
        if (firstMax_ < 0 || lastMin_ >= n || !usable_[lastMax_])
            throw std::runtime_error(std::string(def.file) + ": the grid does not cover the accepted range");
    }

    const TableDef& def() const { return def_; }
    int firstMin() const { return firstMin_; }
    int firstMax() const { return firstMax_; }
    int lastMin() const { return lastMin_; }
    int lastMax() const { return lastMax_; }
    bool usable(int j) const { return usable_[j]; }

    // The rows ascend, the end rows lie where they may, every row is usable.
    bool Valid(const Rows& r) const {
        if (r[0] < firstMin_ || r[0] > firstMax_ || r[kLast] < lastMin_ || r[kLast] > lastMax_) return false;
        for (int k = 1; k < kRows; ++k)
            if (r[k] <= r[k - 1]) return false;
        for (int j : r)
            if (!usable_[j]) return false;
        return true;
    }

    // Worst error of each interval of the rows, over all checks, in units of
    // each check's target (1 = on target); only intervals lo … hi are
    // computed, the others keep their entries. A grid point on a row belongs
    // to the interval on its left, as in the lookups.
    void Errors(const Rows& r, std::array<long double, kLast>& interval, int lo = 0, int hi = kLast - 1) const {
        lo = std::max(lo, 0);
        hi = std::min(hi, kLast - 1);
        for (int i = lo; i <= hi; ++i) interval[i] = 0.0L;
        FastSpline s;
        for (std::size_t ci = 0; ci < def_.checks.size(); ++ci) {
            const Check& c = def_.checks[ci];
            s.Build(g_, r, c.key, c.value);
            const Points& pts = points_[ci];
            // First point of interval lo: above r[lo], or r[0] itself.
            std::size_t q = (lo == 0 ? std::lower_bound(pts.row.begin(), pts.row.end(), r[0])
                                     : std::upper_bound(pts.row.begin(), pts.row.end(), r[lo])) -
                            pts.row.begin();
            for (int i = lo; i <= hi; ++i) {
                long double worst = interval[i];
                for (; q < pts.row.size() && pts.row[q] <= r[i + 1]; ++q)
                    worst = std::max(worst, std::fabs(s.At(i, pts.x[q]) - pts.y[q]) * pts.weight[q]);
                interval[i] = worst;
            }
        }
    }

    long double Worst(const Rows& r) const {
        std::array<long double, kLast> e;
        Errors(r, e);
        return *std::max_element(e.begin(), e.end());
    }

    // The same worst errors per check, each point computed by r717::CubicSpline
    // exactly as a property lookup does it.
    std::vector<long double> ProgramErrors(const Rows& r) const {
        std::vector<long double> worst(def_.checks.size(), 0.0L);
        long double X[r717::kSplineCapacity] = {}, Y[r717::kSplineCapacity] = {};
        for (std::size_t ci = 0; ci < def_.checks.size(); ++ci) {
            const Check& c = def_.checks[ci];
            for (int k = 0; k < kRows; ++k) {
                X[k] = g_.value[r[k]][c.key];
                Y[k] = g_.value[r[k]][c.value];
            }
            for (int j : points_[ci].row) {
                int status = -1;
                const long double v = r717::CubicSpline(kLast, X, Y, g_.value[j][c.key], status);
                if (status != 0) throw std::runtime_error(std::string(def_.file) + ": a lookup falls outside the rows");
                long double e = std::fabs(v - g_.value[j][c.value]);
                if (c.relative) e /= std::fabs(g_.value[j][c.value]);
                worst[ci] = std::max(worst[ci], e);
            }
        }
        return worst;
    }

private:
    const Grid& g_;
    const TableDef& def_;
    // The grid points a check is measured at: grid row, key, value, and
    // 1 / (target, × |value| when relative).
    struct Points {
        std::vector<int> row;
        std::vector<long double> x, y, weight;
    };
    std::vector<Points> points_;
    std::vector<bool> usable_;
    int firstMin_ = 0, firstMax_ = 0, lastMin_ = 0, lastMax_ = 0;
};

// Moves the inner rows so that every interval carries about the same share
// of the error: with the spline's error growing like the fourth power of the
// interval, each interval gets a density err^(1/4)/h, and the rows are set
// where the cumulated density reaches equal steps. Repeated with damping.
Rows Equidistribute(const TableProblem& tp, Rows r, int iterations) {
    Rows best = r;
    long double bestWorst = tp.Worst(r);
    std::array<long double, kLast> e;
    for (int it = 0; it < iterations; ++it) {
        tp.Errors(r, e);
        const long double emax = *std::max_element(e.begin(), e.end());
        std::array<long double, kRows> cum{};
        for (int i = 0; i < kLast; ++i) {
            const long double ei = std::max(e[i], emax * 1e-6L);
            cum[i + 1] = cum[i] + std::pow(ei, 0.25L);  // density × h
        }
        Rows next = r;
        for (int k = 1; k < kLast; ++k) {
            const long double want = cum[kLast] * k / kLast;
            int i = 0;
            while (i < kLast - 1 && cum[i + 1] < want) ++i;
            const long double f = (want - cum[i]) / (cum[i + 1] - cum[i]);
            const long double target = r[i] + f * (r[i + 1] - r[i]);
            next[k] = static_cast<int>(std::lround(r[k] + 0.5L * (target - r[k])));
        }
        for (int k = 1; k < kLast; ++k) next[k] = std::max(next[k], next[k - 1] + 1);
        for (int k = kLast - 1; k >= 1; --k) next[k] = std::min(next[k], next[k + 1] - 1);
        for (int k = 1; k < kLast; ++k)
            while (next[k] > 0 && !tp.usable(next[k])) --next[k];
        if (!tp.Valid(next)) break;
        r = next;
        const long double w = tp.Worst(r);
        if (w < bestWorst) {
            bestWorst = w;
            best = r;
        }
    }
    return best;
}

// Moves rows while that lowers the worst error. First single rows, the end
// rows included, nearest the worst interval first: moving one row changes
// the spline mostly near it (the influence falls by a factor of about 3.7
// per interval), so a trial recomputes only the nearby intervals, and a move
// that looks better is then checked over the whole table. When no single
// move helps, a run of rows is shifted together, which narrows the worst
// interval and widens one far away that has error to spare.
Rows Polish(const TableProblem& tp, Rows r) {
    static const int kSteps[] = {1, -1, 2, -2, 3, -3, 5, -5, 8, -8, 13, -13, 21, -21};
    constexpr int kReach = 8;
    std::array<long double, kLast> e, te;
    tp.Errors(r, e);
    long double worst = *std::max_element(e.begin(), e.end());
    auto accept = [&](const Rows& t) {
        tp.Errors(t, te);
        const long double tw = *std::max_element(te.begin(), te.end());
        if (tw >= worst) return false;
        r = t;
        e = te;
        worst = tw;
        return true;
    };
    for (bool improved = true; improved;) {
        improved = false;
        const int w = static_cast<int>(std::max_element(e.begin(), e.end()) - e.begin());
        std::vector<int> order;
        for (int d = 0; d < kRows; ++d) {
            if (w - d >= 0) order.push_back(w - d);
            if (w + 1 + d <= kLast) order.push_back(w + 1 + d);
        }
        for (int k : order) {
            for (int s : kSteps) {
                Rows t = r;
                t[k] += s;
                if (!tp.Valid(t)) continue;
                te = e;
                tp.Errors(t, te, k - kReach, k + kReach - 1);
                if (*std::max_element(te.begin(), te.end()) >= worst) continue;
                if ((improved = accept(t))) break;
            }
            if (improved) break;
        }
        // Shift rows w+1 … m to the left, or m … w to the right.
        for (int m = 1; m < kRows && !improved; ++m) {
            for (int side = 0; side < 2 && !improved; ++side) {
                const int a = side == 0 ? w + 1 : w - m + 1, b = side == 0 ? w + m : w;
                if (a < 0 || b > kLast) continue;
                Rows t = r;
                for (int k = a; k <= b; ++k) t[k] += side == 0 ? -1 : 1;
                if (tp.Valid(t)) improved = accept(t);
            }
        }
    }
    return r;
}

// The rows of one table: spread evenly over the accepted range, then
// equidistributed and polished. Both phases may move the end rows outwards,
// beyond the accepted range, but never inwards.
Rows ChooseRows(const TableProblem& tp) {
    const int first = tp.firstMax(), last = tp.lastMin();
    Rows r;
    for (int k = 0; k < kRows; ++k)
        r[k] = first + static_cast<int>(std::lround(static_cast<long double>(last - first) * k / kLast));
    for (int k = 1; k < kLast; ++k)
        while (r[k] > 0 && !tp.usable(r[k])) --r[k];
    r = Equidistribute(tp, r, 200);
    r = Polish(tp, r);
    return r;
}

void WriteTable(const Grid& g, const TableDef& def, const Rows& rows, const std::string& dir) {
    const std::string path = dir + "/" + def.file;
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    for (int j : rows) {
        for (std::size_t c = 0; c < def.columns.size(); ++c) {
            if (c) out << '\t';
            out << g.text[j][def.columns[c]];
        }
        out << '\n';
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string Format(long double e, const Check& c) {
    char buf[64];
    if (c.relative)
        std::snprintf(buf, sizeof buf, "%.3Lg %%", e * 100.0L);
    else
        std::snprintf(buf, sizeof buf, "%.3Lg %s", e, c.unit);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_sat_tables REFERENCE_TSV OUTPUT_DIR\n";
        return 2;
    }
    try {
        const Grid g = ReadGrid(argv[1]);
        const std::vector<TableDef> defs = Tables();
        bool allMet = true;
        std::printf("%-12s %-10s %-20s %-20s %-8s %s\n", "file", "column", "worst error", "target", "share",
                    "rows");
        for (const TableDef& def : defs) {
            TableProblem tp(g, def);
            const Rows rows = ChooseRows(tp);
            WriteTable(g, def, rows, argv[2]);
            const std::vector<long double> worst = tp.ProgramErrors(rows);
            for (std::size_t ci = 0; ci < def.checks.size(); ++ci) {
                const Check& c = def.checks[ci];
                const bool met = worst[ci] <= c.target;
                allMet = allMet && met;
                const std::string span = g.text[rows[0]][kT] + " ... " + g.text[rows[kLast]][kT] + " C";
                std::printf("%-12s %-10s %-20s %-20s %-8.3Lf %s%s\n", ci ? "" : def.file, c.name,
                            Format(worst[ci], c).c_str(), Format(c.target, c).c_str(), worst[ci] / c.target,
                            ci ? "" : span.c_str(), met ? "" : "  ABOVE TARGET");
            }
        }
        return allMet ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "make_sat_tables: " << e.what() << '\n';
        return 1;
    }
}
