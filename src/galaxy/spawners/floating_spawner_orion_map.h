#pragma once

#include "galaxy/spawners/structure_spawner.h"

namespace Zentara::GalaxyScene::S1 {

// Builds the map of the clusters and nebulae about the Sun.
// Its template has a FloatingScaler on its root and a Billboard on child 0.
class FloatingSpawnerOrionMap : public StructureSpawner {
public:
    static constexpr float SpawnUnitsPerParsec = 0.03f;

    Sprite OpenClusterSprite, GlobularClusterSprite;
    // At least three.
    std::vector<Sprite> NebulaSprites;
    // The Solar System's marker is the last.
    ObjectList Structures;

    void CreateStructure();

private:
    void AddStructure(const StructureRef& record);
    void AddSolarSystem();
};

}  // namespace Zentara::GalaxyScene::S1
