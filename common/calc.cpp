#include "common/calc.h"

namespace r717 {

const InputField* WindowSpec::FindInput(const std::string& name) const {
    for (const auto& f : inputs)
        if (f.name == name) return &f;
    return nullptr;
}

const ResultField* WindowSpec::FindResult(const std::string& name) const {
    for (const auto& f : results)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace r717
