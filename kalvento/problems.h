// The ten problems of the problem-set program, each described as a window
// (common/calc.h) with its handlers: plain C++, no toolkit.
#pragma once

#include "common/calc.h"
#include "common/data_kinds.h"

namespace r717::kalvento {

// The sketches of the problems: the exchanger, pipe, coil or tank with the
// symbols of the quantities its steps use, in the window beside the inputs
// and on the worked solution's page (Problem 3's is its cross-flow
// exchanger, kCrossFlowPicture; Problem 8's takes the arrangement of its
// tube bank, TubeBankSketch in problem8.h).
inline constexpr PictureKind<> kCondenserTubeSketch{"sketch_condenser_tube"};        // Problem 1
inline constexpr PictureKind<> kCondenserTemperaturesSketch{"sketch_condenser_lmtd"};  // Problem 2
inline constexpr PictureKind<> kPipeWithBendsSketch{"sketch_pipe_bends"};             // Problem 4
inline constexpr PictureKind<> kRoughTubeSketch{"sketch_rough_tube"};                 // Problem 5
inline constexpr PictureKind<> kEvaporatorTubeSketch{"sketch_evaporator_tube"};       // Problem 6
inline constexpr PictureKind<> kCoilSketch{"sketch_coil"};                            // Problem 7
inline constexpr PictureKind<> kIceLayerSketch{"sketch_ice_layer"};                   // Problem 9
inline constexpr PictureKind<> kEvaporativeCondenserSketch{"sketch_evaporative_condenser"};  // Problem 10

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
