/*
 * Decides whether a quantity read from the store is acceptable, number by number.
 */
#include "savetypes/record_fields.h"

namespace SaveTypes {

using Zentara::IsSoundQuantity;

bool AreSound(float value, float largest) {
    return IsSoundQuantity(value, largest);
}

// One bad component is enough to reject the whole vector; the same limit applies to all three.
bool AreSound(Engine::Vec3 vector, float largest) {
    return AreSound(vector.x, largest) && AreSound(vector.y, largest) && AreSound(vector.z, largest);
}

bool AreSound(std::pair<float, float> bounds, float largest) {
    return AreSound(bounds.first, largest) && AreSound(bounds.second, largest);
}

}  // namespace SaveTypes
