#pragma once

#include <optional>

#include "core/records/system_records.h"
#include "engine/base/color.h"

namespace Zentara {

// How the panel pictures a body.
struct ComponentPicture {
    // Looked up among the billboard sprites. Without one, the picture keeps the sprite it has.
    std::optional<std::string> sprite;
    // Added to the picture's full width and height, which count as FullPictureSize.
    int sizeDelta = 0;
    Color tint = Colors::White;
};
inline constexpr int FullPictureSize = 500;

// In the list of a system's components.
ComponentPicture IconPicture(const SystemComponent& comp, const std::string& systemName);

// The two bodies of a comparison.
struct ComparisonPair {
    ComponentPicture picture, referencePicture;
    // A body of the Solar System.
    std::string reference;
    // A giant of another system, whose radius and mass are given in Jupiters.
    bool withJupiter = false;
};
ComparisonPair PairFor(const SystemComponent& comp, const std::string& systemName);

}  // namespace Zentara
