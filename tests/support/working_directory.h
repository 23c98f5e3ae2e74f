// The project's data folder as the tests find it (R717_SOURCE_DIR/data), and
// a working directory for the lifetime of an object: the window of the
// two-phase flow task reads the data files of the working directory when it
// is created.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/calc.h"

namespace r717::test {

inline std::filesystem::path SourceDataFolder() {
    const char* root = std::getenv("R717_SOURCE_DIR");
    if (!root) throw std::runtime_error("R717_SOURCE_DIR is not set");
    return std::filesystem::path(root) / "data";
}

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& dir) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~WorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(saved_, ignored);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path saved_;
};

// The window described, created in the data folder (the working directory
// is restored however the creation ends).
inline WindowSpec CreatedInDataFolder(WindowSpec description) {
    if (Handler create = description.onCreate) {
        description.onCreate = [create](WindowAccess& win) {
            const WorkingDirectory data(SourceDataFolder());
            create(win);
        };
    }
    return description;
}

}  // namespace r717::test
