/*
 * Tracks whether GL objects can still be deleted, and flushes early on software renderers.
 */
#include "engine/render/gl.h"

#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

bool alive = false;
// Below this share a fill is not worth a pass of its own.
constexpr float LargeFill = 0.2f;

bool RasterisesOnProcessor() {
    // Asked once and kept, so a context must be current at the first call.
    static const bool software = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        return renderer.find("llvmpipe") != std::string_view::npos ||
               renderer.find("softpipe") != std::string_view::npos ||
               renderer.find("SwiftShader") != std::string_view::npos;
    }();
    return software;
}

}  // namespace

bool IsGlAlive() {
    return alive;
}

void MarkGlAlive() {
    alive = true;
    // Exit handlers and static destructors run in reverse order, so statics built before this call
    // are destroyed with the flag already down.
    std::atexit([] { alive = false; });
}

void HandOverLargeFill(float screenShare) {
    if (screenShare > LargeFill) HandOverToRasteriser();
}

void HandOverToRasteriser() {
    if (RasterisesOnProcessor()) glFlush();
}

}  // namespace Engine
