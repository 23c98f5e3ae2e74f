// Small systems of nonlinear equations by Brown's method.
//
// A Newton-like iteration that linearises the equations one at a time with
// difference quotients and eliminates one unknown per equation; a sweep
// costs (n² + 3n)/2 residual values when no step has to be enlarged. The
// working arrays hold two unknowns.
#pragma once

#include <array>
#include <functional>

#include "common/real.h"

namespace r717 {

inline constexpr int kMaxSystemSize = 2;

// The residual of equation k (1 … n) at the unknowns x[0] … x[n − 1]
// (x_1 … x_n). It may raise any error; the solver passes it on at once.
using ResidualFunction = std::function<Real(int k, int n, const double* x)>;
// Shown each iterate at the end of a sweep: the iteration number (1, 2, …)
// and the unknowns x[0] … x[n − 1]. It does not change the solve.
using IterationObserver = std::function<void(int iteration, int n, const double* x)>;

struct SolveOutcome {
    // 0 converged; 1 invalid arguments; 2 no usable derivative; 3 iteration
    // limit reached.
    int status = 1;
    // The iteration number at exit: one more than the sweeps done for
    // status 0 and 2, the limit for status 3, 0 for status 1.
    int iterations = 0;
};

// The working data of one solve. Levels and unknowns are numbered from 1.
class BrownSolver {
public:
    // Solves f(k, n, x) = 0, k = 1 … n, for n = 1 or 2, starting from x and
    // leaving the solution (or the last iterate) in x. eps is the size of a
    // usable difference step and of a significant derivative, eps2 the
    // convergence of successive iterates: success takes two iterations after
    // the reference copy in which no unknown moves by eps2 or more from it.
    // Status 1 (n outside 1 … 2, maxIterations < 1, eps ≤ 0) leaves x
    // untouched and calls no residual. `observe`, when given, sees each
    // iterate.
    SolveOutcome Solve(int n, double* x, const ResidualFunction& f, int maxIterations, double eps, double eps2,
                       const IterationObserver& observe = {});

    // Recomputes the unknowns eliminated at levels k − 1 down to 1 from the
    // current values of the others.
    void BackSubstitute(int k);

private:
    int n_ = 0;
    double* x_ = nullptr;
    // list_[k][0] is the length of L_k, list_[k][1 …] its unknowns.
    std::array<std::array<int, kMaxSystemSize + 1>, kMaxSystemSize + 2> list_{};
    std::array<int, kMaxSystemSize + 1> pivot_{};
    // coef_[k][i]: the coefficient of x_i in the expression of x_{P_k};
    // coef_[k][0] its constant.
    std::array<std::array<double, kMaxSystemSize + 1>, kMaxSystemSize + 1> coef_{};
};

// One solve on fresh working data.
SolveOutcome SolveNonlinearSystem(int n, double* x, const ResidualFunction& f, int maxIterations, double eps,
                                  double eps2, const IterationObserver& observe = {});

}  // namespace r717
