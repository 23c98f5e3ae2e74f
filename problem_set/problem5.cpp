#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem5() {
    WindowSpec w;
    w.caption = "Problem nr 5";
    return w;
}

}  // namespace r717::problems
