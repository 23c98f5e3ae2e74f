/*
 * Builds a window description that sets nothing but its caption.
 */
#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem8() {
    WindowSpec w;
    w.caption = "Problem nr 8";
    return w;
}

}  // namespace r717::problems
