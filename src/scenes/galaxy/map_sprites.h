#pragma once

#include "core/records/structure_records.h"
#include "engine/render/sprite.h"

// The painted pictures of the galaxy scenes. Their ground is clear.
namespace Zentara::Scenes {

enum class MapSymbol { OpenCluster, GlobularCluster, RedNebula, BlueNebula, Shell, DarkCloud, DwarfGalaxy, Sun, Ring };

Sprite SymbolSprite(MapSymbol symbol);

// Three grey clouds of different shapes, and the colour that such a cloud has for a type of structure.
std::vector<Sprite> CloudSprites();
// White for what is no nebula.
Color NebulaTint(const std::string& type);

// What stands in for the photograph of a structure that has none.
Sprite Illustration(const GalacticObject& structure);

}  // namespace Zentara::Scenes
