#pragma once

#include "core/records/prelude.h"
#include "engine/render/bitmap.h"

namespace Zentara::SectorScene::S3 {

// Jupiter's photographic map as a visit shows it: the dark barges of its northern belt are brown rather than black
// holes, the Great Red Spot is as red as it looks through a telescope and faces a visitor who arrives, and the polar
// regions are the greyer, darker caps they are.
Bitmap RetouchJupiter(const Bitmap& photograph);

}  // namespace Zentara::SectorScene::S3
