// Every calculation window of both programs, from the programs' own lists,
// with VELMIRA's properties read from the data files that ship with it.
#pragma once

#include <vector>

#include "ammonia/sat_properties.h"
#include "common/calc.h"
#include "kalvento/problems.h"
#include "tests/support/working_directory.h"
#include "velmira/windows.h"

namespace r717::test {

inline const ammonia::SatProperties& Properties() {
    static const ammonia::SatProperties properties = [] {
        ammonia::SatProperties p;
        p.Load(SourceDataFolder().string(), '.');
        return p;
    }();
    return properties;
}

inline std::vector<WindowSpec> AllWindows() {
    std::vector<WindowSpec> windows;
    for (int i = 0; i < kalvento::kProblemCount; ++i) windows.push_back(kalvento::MakeProblem(i));
    for (int i = 0; i < velmira::kCalcWindowCount; ++i) windows.push_back(velmira::CalcWindowAt(i).make(Properties()));
    return windows;
}

}  // namespace r717::test
