#pragma once

#include "core/records/prelude.h"
#include "engine/space/bodies/body_material.h"

namespace Zentara::SectorScene::S3 {

// Every map and material of the close-ups. None has any pixels until a body needs it.
struct BodyMaps {
    std::vector<MapRef> barren, frozen, lava, earthlike, alien;
    // Heights and slopes in one, so they serve as normal maps and as height maps.
    std::vector<MapRef> reliefs, details;
    std::vector<MapRef> giants;
    std::vector<MapRef> sunspots, inverseSunspots;
    MapRef variableSunspots;
    MapRef lightClouds, denseClouds;
    MapRef wideRing, narrowRing;
    // What a generated planet starts from.
    BodyMaterialRef plainGround;
    std::vector<BodyMaterialRef> solarGrounds;
};

BodyMaps MakeBodyMaps();

// A photographic map of assets/pictures/planets/.
Bitmap LoadPlanetPicture(const std::string& file);
// A photograph made ready to wrap a body: its rows about the poles evened out and, for a body whose seas and ice the
// photograph shows, its ice marked for the planet to draw as a sheet.
Bitmap GlobeOfPhotograph(Bitmap photograph, bool paintedIce);

}  // namespace Zentara::SectorScene::S3
