#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem10() {
    WindowSpec w;
    w.caption = "Problem nr 10";
    return w;
}

}  // namespace r717::problems
