// Helpers of the tests of the superheated vapour and cycle windows: the
// saturation properties of the data files in the source tree, and the
// windows built from their descriptions.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/sat_properties.h"

namespace r717::test {

inline std::string DataDirectory() {
    const char* root = std::getenv("R717_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data";
}

// Loaded once; the windows keep a reference to it.
inline const SatProperties& Saturation() {
    static const SatProperties properties = [] {
        SatProperties p;
        p.Load(DataDirectory(), '.');
        return p;
    }();
    return properties;
}

}  // namespace r717::test
