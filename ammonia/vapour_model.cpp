/*
 * Checks states against a model's limits and picks a model by comparing the word with each
 * candidate's own Id.
 */
#include "ammonia/vapour_model.h"

#include "common/working.h"

namespace r717::ammonia {

bool ModelRange::ContainsPressure(Real bar) const {
    // With pMin = 0 marked exclusive, 0 bar is outside; pMax always belongs.
    return (pMinExclusive ? bar > pMin : bar >= pMin) && bar <= pMax;
}

bool ModelRange::Contains(Real t, Real bar) const { return ContainsTemperature(t) && ContainsPressure(bar); }

VapourModelPtr ModelById(const std::string& id, const SatProperties& properties) {
    VapourModelPtr program = MakeProgramModel(properties);
    if (id == program->Id()) return program;
    VapourModelPtr reference = ReferenceModel();
    if (id == reference->Id()) return reference;
    // An unknown word gives a null pointer, so test the result before dereferencing it.
    return nullptr;
}

}  // namespace r717::ammonia
