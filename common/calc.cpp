#include "common/calc.h"

#include "common/number_text.h"

namespace r717 {

long WindowAccess::ReadInteger(const std::string& edit) { return ParseInteger(Text(edit)); }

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
