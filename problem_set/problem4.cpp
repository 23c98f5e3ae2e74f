#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem4() {
    WindowSpec w;
    w.caption = "Problem nr 4";
    return w;
}

}  // namespace r717::problems
