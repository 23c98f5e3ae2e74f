/*
 * Builds a window description in which only the caption is set.
 */
#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem3() {
    WindowSpec w;
    w.caption = "Problem nr 3";
    return w;
}

}  // namespace r717::problems
