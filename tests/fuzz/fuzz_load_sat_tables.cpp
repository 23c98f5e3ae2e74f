// The saturation-table loader on damaged files: the input is split into the
// four files; loading either succeeds or raises a reported error, and every
// lookup afterwards gives a finite value or raises its clear error.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ammonia/sat_properties.h"

namespace {

std::filesystem::path Directory() {
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("r717_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* kFiles[] = {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat"};
    std::string input(reinterpret_cast<const char*>(data), size);
    // Files separated by a form feed; a missing part leaves the file absent.
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        auto path = Directory() / kFiles[i];
        std::filesystem::remove(path);
        if (start > input.size()) continue;
        size_t end = input.find('\f', start);
        std::string part = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::ofstream(path, std::ios::binary) << part;
        start = end == std::string::npos ? input.size() + 1 : end + 1;
    }
    for (char sep : {'.', ','}) {
        r717::ammonia::SatProperties properties;
        try {
            properties.Load(Directory().string(), sep);
        } catch (const r717::CalcError&) {
        }
        for (long double t : {-70.0L, -33.3L, 0.0L, 20.0L, 116.0L, 132.0L}) {
            try {
                long double values[] = {properties.SatPressure(t).value(), properties.LiquidDensity(t).value(),
                                        properties.LatentHeat(t).value(), properties.VapourPrandtl(t).value(),
                                        properties.LiquidPrandtl(t).value(), properties.SatTemperature(t).value()};
                for (long double v : values)
                    if (!std::isfinite(v)) std::abort();
            } catch (const r717::CalcError&) {
            }
        }
    }
    return 0;
}
