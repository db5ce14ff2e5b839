/*
 * Declares the one call that builds the system scene under root.
 */
#pragma once

#include "engine/scene/object.h"

namespace Zentara::SectorScene::S3 {

void BuildSystemScene(Engine::Object& root);

}  // namespace Zentara::SectorScene::S3
