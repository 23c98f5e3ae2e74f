// The choice of the vapour model in the superheated-vapour and cycle
// windows: the program's own model (ammonia/program_model.h, the default)
// or the reference equation of state of ammonia (ammonia/eos/eos.h). Plain C++: two
// radio buttons of one group, declared in the window description.
#pragma once

#include "common/calc.h"

namespace r717::velmira {

inline constexpr const char* kModelGroup = "Model pary";
inline constexpr const char* kModelProgram = "ModelProgram";
inline constexpr const char* kModelReference = "ModelReference";
inline constexpr const char* kModelProgramCaption = "model programu";
inline constexpr const char* kModelReferenceCaption = "równanie referencyjne (Gao i in. 2023)";

// Declares the group, the program's model checked, below the pictures when
// they stand beside the groups (the cycle window: it keeps the window within
// the height of a small screen); returns the handle of the reference, which
// the handler asks whether it is checked.
inline ChoiceId DeclareVapourModel(WindowSpec& w) {
    w.Choice({.name = kModelProgram,
              .caption = kModelProgramCaption,
              .group = kModelGroup,
              .checked = true,
              .besidePictures = true});
    return w.Choice({.name = kModelReference, .caption = kModelReferenceCaption, .group = kModelGroup});
}

}  // namespace r717::velmira
