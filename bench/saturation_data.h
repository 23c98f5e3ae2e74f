// The saturation tables of the source tree for the benchmarks, loaded once
// (R717_SOURCE_DIR, else the source folder the benchmark was built from).
#pragma once

#include <cstdlib>
#include <string>

#include "ammonia/sat_properties.h"

namespace r717::bench {

inline const ammonia::SatProperties& Saturation() {
    static const ammonia::SatProperties properties = [] {
        const char* root = std::getenv("R717_SOURCE_DIR");
        ammonia::SatProperties p;
        p.Load(std::string(root ? root : R717_SOURCE_DIR) + "/data", '.');
        return p;
    }();
    return properties;
}

}  // namespace r717::bench
