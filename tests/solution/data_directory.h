// Problem 7 loads the saturation tables from the working directory when its
// window is created: the tests of its worked solution create it in the
// project's data folder (R717_SOURCE_DIR/data) and go back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "common/calc.h"

namespace r717::test {

inline WindowSpec CreatedInDataDirectory(WindowSpec spec) {
    Handler create = spec.onCreate;
    if (!create) return spec;
    spec.onCreate = [create](WindowAccess& win) {
        namespace fs = std::filesystem;
        const char* source = std::getenv("R717_SOURCE_DIR");
        if (!source) throw std::runtime_error("R717_SOURCE_DIR is not set");
        const fs::path saved = fs::current_path();
        fs::current_path(fs::path(source) / "data");
        try {
            create(win);
        } catch (...) {
            fs::current_path(saved);
            throw;
        }
        fs::current_path(saved);
    };
    return spec;
}

}  // namespace r717::test
