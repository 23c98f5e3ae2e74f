/*
 * Solves one or two nonlinear equations in sweeps that take the equations in order, express one
 * unknown of each linearised equation through those left, and carry that expression into the next
 * equation. Solve picks the pivots and coefficients; BackSubstitute turns them back into values
 * and writes them straight into the caller's x through x_. Sweeps end on convergence, on a missing
 * derivative or at the iteration limit.
 */
#include "common/solver.h"

#include <cmath>

namespace r717 {

// Runs downwards because the expression of level r may use unknowns eliminated at higher levels,
// which must be current first. Needs x_ and the levels below k as Solve has filled them.
void BrownSolver::BackSubstitute(int k) {
    for (int r = k - 1; r >= 1; --r) {
        const auto& rest = list_[r + 1];
        double sum = coef_[r][0];
        for (int j = 1; j <= rest[0]; ++j) sum += coef_[r][rest[j]] * x_[rest[j] - 1];
        x_[pivot_[r] - 1] = sum;
    }
}

SolveOutcome BrownSolver::Solve(int n, double* x, const ResidualFunction& f, int maxIterations, double eps,
                                double eps2, const IterationObserver& observe) {
    SolveOutcome out;
    if (n < 1 || n > kMaxSystemSize || maxIterations < 1 || !(eps > 0.0)) {
        out.status = 1;
        return out;
    }
    n_ = n;
    x_ = x;

    out.status = 3;
    int quiet = 1;
    int iteration = 1;
    bool haveReference = false;
    std::array<double, kMaxSystemSize> reference{};
    std::array<double, kMaxSystemSize + 1> d{};  // difference quotients by unknown

    while (iteration <= maxIterations && out.status == 3) {
        list_[1][0] = n;
        for (int i = 1; i <= n; ++i) list_[1][i] = i;

        for (int k = 1; k <= n; ++k) {
            if (k > 1) BackSubstitute(k);
            const double f0 = static_cast<double>(f(k, n, x).value());
            const auto& level = list_[k];

            // Difference quotients, with the relative step enlarged while
            // every quotient is negligible.
            bool usable = false;
            // Tries the relative steps 0.001, 0.01 and 0.1; the next one, 1, ends the search.
            for (double relative = 0.001;; relative *= 10) {
                if (relative > 0.5) break;
                for (int j = 1; j <= level[0]; ++j) {
                    const int i = level[j];
                    const double kept = x[i - 1];
                    double h = relative * kept;
                    // An unknown at 0 would give a zero step and a division by zero, so tiny steps
                    // become 0.001.
                    if (std::fabs(h) < eps) h = 0.001;
                    x[i - 1] = kept + h;
                    // The eliminated unknowns depend on the shifted one and must follow it, or the
                    // quotient would miss their share of the change.
                    if (k > 1) BackSubstitute(k);
                    d[i] = static_cast<double>(((f(k, n, x) - f0) / h).value());
                    x[i - 1] = kept;
                    if (!(std::fabs(d[i]) <= eps || std::fabs(f0 / d[i]) > 1 / eps)) usable = true;
                }
                if (usable) break;
            }
            if (!usable) {
                out.status = 2;
                break;
            }

            if (k < n) {
                // The largest quotient; a later unknown wins a tie.
                int p = level[1];
                for (int j = 2; j <= level[0]; ++j) {
                    if (std::fabs(d[level[j]]) >= std::fabs(d[p])) p = level[j];
                }
                pivot_[k] = p;
                auto& rest = list_[k + 1];
                rest[0] = 0;
                for (int j = 1; j <= level[0]; ++j) {
                    if (level[j] != p) rest[++rest[0]] = level[j];
                }
                if (std::fabs(d[p]) < eps) {
                    out.status = 2;
                    break;
                }
                long double sum = 0;
                for (int j = 1; j <= rest[0]; ++j) {
                    const int i = rest[j];
                    coef_[k][i] = -d[i] / d[p];
                    sum += static_cast<long double>(d[i]) * x[i - 1];
                }
                // Example: 2·x1 + x2 − 5 at (1, 1) has f0 = −2 and quotients 2 and 1, so x1 = 1 +
                // (1 + 2) / 2 − 0.5·x2 = 2.5 − 0.5·x2.
                coef_[k][0] = static_cast<double>(x[p - 1] + (sum - f0) / d[p]);
            } else {
                const int p = level[1];
                pivot_[k] = p;
                coef_[k][0] = x[p - 1] - f0 / d[p];
            }
        }

        if (out.status == 3) {
            x[pivot_[n] - 1] = coef_[n][0];
            if (n > 1) BackSubstitute(n);
            if (observe) observe(iteration, n, x);
            if (iteration >= 2) {
                bool still = haveReference;
                // Compares with the stored reference, not the previous iterate, so slow drift adds
                // up and restarts the count. The reference is first stored in iteration 2, which
                // makes iteration 4 the earliest success.
                for (int i = 0; still && i < n; ++i) still = std::fabs(reference[i] - x[i]) < eps2;
                if (still) {
                    if (++quiet >= 3) out.status = 0;
                } else {
                    quiet = 1;
                    for (int i = 0; i < n; ++i) reference[i] = x[i];
                    haveReference = true;
                }
            }
        }
        ++iteration;
    }
    // At the limit the loop leaves the counter one too high.
    if (out.status == 3) --iteration;
    out.iterations = iteration;
    return out;
}

SolveOutcome SolveNonlinearSystem(int n, double* x, const ResidualFunction& f, int maxIterations, double eps,
                                  double eps2, const IterationObserver& observe) {
    return BrownSolver().Solve(n, x, f, maxIterations, eps, eps2, observe);
}

}  // namespace r717
