// The data-file loader on any bytes, opened by either program: the file is
// refused with a DataFileError (a reason the user reads, never empty) or
// read against the window it names; what was read, written again, reads
// back to the same data. Any other exception, a crash or a hang is a fault.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "ammonia/sat_properties.h"
#include "common/data_file.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"

namespace {

// Every calculation window of both programs, by identifier.
const std::map<std::string, r717::WindowSpec>& Windows() {
    static const std::map<std::string, r717::WindowSpec> windows = [] {
        static r717::ammonia::SatProperties properties;
        properties.Load(R717_DATA_DIR, '.');
        std::map<std::string, r717::WindowSpec> all;
        for (int i = 0; i < r717::kalvento::kProblemCount; ++i) {
            r717::WindowSpec description = r717::kalvento::MakeProblem(i);
            all.emplace(description.id, std::move(description));
        }
        for (int i = 0; i < r717::velmira::kCalcWindowCount; ++i) {
            r717::WindowSpec description = r717::velmira::CalcWindowAt(i).make(properties);
            all.emplace(description.id, std::move(description));
        }
        return all;
    }();
    return windows;
}

bool Same(const r717::WindowData& a, const r717::WindowData& b) {
    return a.window == b.window && a.separator == b.separator && a.inputs == b.inputs && a.choices == b.choices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* program : {"KALVENTO", "VELMIRA"}) {
        try {
            const r717::DataFile file(bytes, program);
            const auto window = Windows().find(file.Window());
            if (window == Windows().end() || r717::ProgramOfWindow(file.Window()) != program) {
                const r717::DataFileError unknown = file.UnknownWindow();
                if (std::string(unknown.what()).empty()) std::abort();
                continue;
            }
            const r717::WindowData read = file.Read(window->second);
            const std::string again =
                r717::WriteDataFile(read, window->second.caption, {.version = "1.0", .saved = "2026-01-01 00:00"});
            const r717::WindowData reread = r717::DataFile(again, program).Read(window->second);
            if (!Same(read, reread) || !reread.ignored.empty()) std::abort();
        } catch (const r717::DataFileError& e) {
            if (std::string(e.what()).empty()) std::abort();
        }
    }
    return 0;
}
