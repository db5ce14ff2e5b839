#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace Zentara {

// One of a few glowing blobs; the same number gives the same sprite.
Engine::Sprite NebulaPicture(int number);

// Stars behind the widgets.
void AddSky(Engine::Object& parent);
// Name labels that circle the middle of the screen.
Engine::Object& AddLabelSwarm(Engine::Object& parent, int count);
// A pie, a ring and a line, painted by a graphic of its own.
void AddShapes(Engine::Object& parent);

}  // namespace Zentara
