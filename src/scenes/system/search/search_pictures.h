#pragma once

#include <vector>

#include "core/records/prelude.h"
#include "engine/render/sprite.h"

namespace Zentara::SectorScene::S3 {

// Each constellation's stick figure as it stands in the sky, north up, named after the constellation.
std::vector<Sprite> ConstellationPictures();
// Small discs of night for the chips, named after the codes of the nomenclators.
std::vector<Sprite> ChipIcons();

}  // namespace Zentara::SectorScene::S3
