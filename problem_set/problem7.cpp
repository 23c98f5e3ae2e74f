#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem7() {
    WindowSpec w;
    w.caption = "Problem nr 7";
    return w;
}

}  // namespace r717::problems
