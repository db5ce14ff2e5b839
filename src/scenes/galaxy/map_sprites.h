#pragma once

#include "core/records/structure_records.h"
#include "engine/render/sprite.h"

// The painted pictures of the galaxy scenes. Their ground is clear.
namespace Zentara::Scenes {

enum class MapSymbol {
    OpenCluster,
    GlobularCluster,
    RedNebula,
    BlueNebula,
    Shell,
    DarkCloud,
    DwarfGalaxy,
    Spiral,
    Sun,
    Ring
};

Sprite SymbolSprite(MapSymbol symbol);

// What stands in for the photograph of a structure that has none.
Sprite Illustration(const GalacticObject& structure);

}  // namespace Zentara::Scenes
