#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem2() {
    WindowSpec w;
    w.caption = "Problem nr 2";
    return w;
}

}  // namespace r717::problems
