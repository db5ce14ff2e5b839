#include "engine/render/gl.h"

#include <cstdlib>

namespace Engine {
namespace {

bool alive = false;

}  // namespace

bool IsGlAlive() {
    return alive;
}

void MarkGlAlive() {
    alive = true;
    std::atexit([] { alive = false; });
}

}  // namespace Engine
