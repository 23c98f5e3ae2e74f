// The saturation properties of the data files in the source tree, loaded
// once, for the tests that keep to the superheated region.
#pragma once

#include <cstdlib>
#include <string>

#include "common/sat_properties.h"

namespace r717::test {

inline const SatProperties& Saturation() {
    static const SatProperties properties = [] {
        const char* root = std::getenv("R717_SOURCE_DIR");
        SatProperties p;
        p.Load(std::string(root ? root : ".") + "/data", '.');
        return p;
    }();
    return properties;
}

}  // namespace r717::test
