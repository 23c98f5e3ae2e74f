/*
 * Turns a zero-based position into the window description of that problem.
 */
#include "problem_set/problems.h"

#include <stdexcept>

namespace r717::problems {

WindowSpec MakeProblem(int position) {
    using Factory = WindowSpec (*)();
    static constexpr Factory kFactories[kProblemCount] = {
        MakeProblem1, MakeProblem2, MakeProblem3, MakeProblem4, MakeProblem5,
        MakeProblem6, MakeProblem7, MakeProblem8, MakeProblem9, MakeProblem10,
    };
    // The table is indexed unchecked below, so kProblemCount itself must already throw; position 0
    // gives MakeProblem1.
    if (position < 0 || position >= kProblemCount) throw std::out_of_range("no problem at this position");
    return kFactories[position]();
}

}  // namespace r717::problems
