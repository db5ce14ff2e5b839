#pragma once

#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {

// The sheet "RemnantView", which lists the black holes or the magnetars. The two buttons open it, and their captions
// are its titles; returns its back button, which leads to `searchView`.
Button& AddRemnantSheet(const SystemParts& parts, const SystemButtons& buttons, View& searchView, Button& blackHoles,
                        Button& magnetars);

}  // namespace Zentara::SectorScene::S3
