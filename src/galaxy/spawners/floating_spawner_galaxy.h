#pragma once

#include "galaxy/spawners/structure_spawner.h"

namespace Zentara::GalaxyScene::S1 {

// Builds the satellite galaxies, and gives the parts of the Milky Way their records.
// Child 0 of its template carries an elliptical and a nebula starfield.
class FloatingSpawnerGalaxy : public StructureSpawner {
public:
    static constexpr float ParsecsPerSpawnUnit = 10000;

    Ref<Object> MilkyWay;
    ObjectList SatelliteGalaxies;

    void CreateSatelliteGalaxies();

private:
    void AddSatellite(const StructureRef& record, const AtlasList& atlases);
};

}  // namespace Zentara::GalaxyScene::S1
