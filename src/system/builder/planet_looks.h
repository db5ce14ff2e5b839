#pragma once

#include "engine/space/billboard.h"
#include "engine/space/bodies/atmosphere.h"
#include "engine/space/bodies/planet.h"
#include "system/builder/floating_spawner_system.h"

namespace Zentara::SectorScene::S3 {

// Gives a planet's close-up and billboard their look: a prepared one by name, or one drawn from its classification.
void CalculatePlanetParameters(const FloatingSpawnerSystem& builder, Object& visual, Billboard& billboard,
                               const SystemComponent& sc);

// The first map whose name, up to its first "_", is `name`; null when there is none.
MapRef FindTextureMap(std::string_view name, const std::vector<MapRef>& list);

// The scene's billboard picture for that name.
Sprite BodySprite(const std::string& name);

// The air and the seas of one kind of solid or puffy planet.
struct SurfaceRow {
    std::string category;
    Color horizonColor = Colors::White, innerColor = Colors::White, outerColor = Colors::White;
    float height = 0.01f;
    float displacement = 0;
    float innerAlphaSharpness = 1;
    float waterLevel = 0;
    float scatteringStrength = 2;
    Vec3 scatterSunset{2, 1.3f, 1};
    Vec3 lightingSunset{5, 3, 3};
};

// A close-up that is being given its look. Parts that are destroyed on the way read as empty.
struct PlanetDraft {
    const FloatingSpawnerSystem& builder;
    const SystemComponent& sc;
    Object& visual;
    Billboard& billboard;
    Ref<Atmosphere> atmosphere;
    Ref<CloudSphere> clouds;
    Ref<Object> extraLayer;
    BodyMaterialRef material;
};

// Picks the row of a generated planet that is no banded giant, and sets its maps, its parts and its billboard.
SurfaceRow DrawSurfaceRow(PlanetDraft& draft);
void SetPlanetParameters(const PlanetDraft& draft, const SurfaceRow& row);

}  // namespace Zentara::SectorScene::S3
