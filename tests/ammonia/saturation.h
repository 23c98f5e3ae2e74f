// The saturation properties of the data files in the source tree, loaded
// once, for the tests that keep to the superheated region.
#pragma once

#include <cstdlib>
#include <string>

#include "ammonia/sat_properties.h"

namespace r717::test {

inline const ammonia::SatProperties& Saturation() {
    static const ammonia::SatProperties properties = [] {
        const char* root = std::getenv("R717_SOURCE_DIR");
        ammonia::SatProperties p;
        p.Load(std::string(root ? root : ".") + "/data", '.');
        return p;
    }();
    return properties;
}

}  // namespace r717::test
