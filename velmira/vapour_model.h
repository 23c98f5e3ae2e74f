// The choice of the vapour model in VELMIRA's windows: the program's own
// model (the default) or the reference equation of state
// (ammonia/vapour_model.h). The choices' object names are written here, their
// captions are the models' own; the calculation windows declare them as two
// radio buttons of one group, the chart and tables windows build their own
// buttons from the same list.
#pragma once

#include <array>

#include "ammonia/vapour_model.h"
#include "common/calc.h"

namespace r717::velmira {

inline constexpr const char* kModelGroup = "Model pary";
inline constexpr const char* kModelProgram = "ModelProgram";
inline constexpr const char* kModelReference = "ModelReference";

struct ModelOption {
    const char* objectName;
    ammonia::VapourModelPtr (*make)(const ammonia::SatProperties& properties);
};
// The choices in the order they are shown, the default first.
const std::array<ModelOption, 2>& ModelOptions();

// The choice declared in a window description: the group's box below the
// pictures when they stand beside the groups (the cycle window: it keeps
// the window within the height of a small screen). The model of the checked
// button; the program's model reads `properties`, which must outlive the
// window.
class ModelChoice {
public:
    ModelChoice(WindowSpec& w, const ammonia::SatProperties& properties);
    const ammonia::VapourModel& Chosen(WindowAccess& win) const;
    ammonia::VapourModelPtr ChosenPtr(WindowAccess& win) const;
    // The default choice's model replaced (tests).
    void ReplaceDefault(ammonia::VapourModelPtr model) { models_[0] = std::move(model); }

private:
    std::array<ChoiceId, 2> choices_;
    std::array<ammonia::VapourModelPtr, 2> models_;
};

}  // namespace r717::velmira
