#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem9() {
    WindowSpec w;
    w.caption = "Problem nr 9";
    return w;
}

}  // namespace r717::problems
