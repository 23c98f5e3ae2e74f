#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem6() {
    WindowSpec w;
    w.caption = "Problem nr 6";
    return w;
}

}  // namespace r717::problems
