/*
 * Builds both vapour models once per window and declares a choice button for each, so that a
 * handler can ask which one to calculate with.
 */
#include "velmira/vapour_model.h"

namespace r717::velmira {

const std::array<ModelOption, 2>& ModelOptions() {
    static const std::array<ModelOption, 2> options{{
        {kModelProgram, ammonia::MakeProgramModel},
        {kModelReference, [](const ammonia::SatProperties&) { return ammonia::ReferenceModel(); }},
    }};
    return options;
}

// models_ and choices_ share the index of ModelOptions(), so its order decides the default: entry
// 0 starts checked.
ModelChoice::ModelChoice(WindowSpec& w, const ammonia::SatProperties& properties) {
    for (std::size_t i = 0; i < ModelOptions().size(); ++i) {
        models_[i] = ModelOptions()[i].make(properties);
        ChoiceField choice{ModelOptions()[i].objectName, models_[i]->Caption(), kModelGroup, i == 0};
        choice.besidePictures = i == 0;
        choices_[i] = w.Choice(choice);
    }
}

ammonia::VapourModelPtr ModelChoice::ChosenPtr(WindowAccess& win) const {
    // Entry 0 is not asked: it is the fallback when no other button is checked.
    for (std::size_t i = 1; i < choices_.size(); ++i)
        if (win.IsChecked(choices_[i])) return models_[i];
    return models_[0];
}

const ammonia::VapourModel& ModelChoice::Chosen(WindowAccess& win) const { return *ChosenPtr(win); }

}  // namespace r717::velmira
