#pragma once

#include <string_view>

#include "core/net/request_runner.h"
#include "core/records/prelude.h"
#include "engine/scene/object.h"

// Steps of the start-up that the current and the legacy galaxy scene share.
namespace Zentara::GalaxyScene {

// Notes the device's memory in CommonGlobals, and gives each child of `milkyWay` as many stars as that allows.
void ScaleStarfieldsToMemory(const Object& milkyWay);

// The first of the tips: the stored ones in their order, or else the scene's own, shuffled.
const std::string& LoadingTip();

// The packed galaxy types, and the structures of that packed file, replace the stored ones.
void UsePackedCatalogue(std::string_view structuresFile);

// Downloads the structures of those types, or of all, when the server has newer ones than are stored. Only the whole
// tree is taken for the server's version. `done` is told whether the stored structures are now the server's.
Task RefreshStructures(
    std::vector<std::string> types, Completion done = [](bool) {});

}  // namespace Zentara::GalaxyScene
