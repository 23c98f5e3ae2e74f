// The ten problems of the problem-set program, each described as a window
// (common/calc.h) with its handlers: plain C++, no toolkit.
#pragma once

#include "common/calc.h"

namespace r717::kalvento {

WindowSpec MakeProblem1();
WindowSpec MakeProblem2();
WindowSpec MakeProblem3();
WindowSpec MakeProblem4();
WindowSpec MakeProblem5();
WindowSpec MakeProblem6();
WindowSpec MakeProblem7();
WindowSpec MakeProblem8();
WindowSpec MakeProblem9();
WindowSpec MakeProblem10();

inline constexpr int kProblemCount = 10;

// The window of list position 0 … 9 ("Problem nr 1" … "Problem nr 10").
WindowSpec MakeProblem(int position);

// The subject of the problem at list position 0 … 9: its window's heading
// lines as one sentence ("Obliczanie całkowitej długości rur
// płaszczowo-rurowego wymiennika ciepła"); the list's tooltip and info.txt
// name the problems by it.
std::string Subject(int position);

}  // namespace r717::kalvento
