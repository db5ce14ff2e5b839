#pragma once

#include "legacy/sector/scene2_old.h"
#include "scenes/shared/shell.h"

namespace Zentara::Scenes {

// The sheet "SearchView": a page of filters, and a page of results that takes its place.
View& AddLegacySearchSheet(const Shell& shell, SectorScene::S2OLD::Scene2OLD& controller);

}  // namespace Zentara::Scenes
