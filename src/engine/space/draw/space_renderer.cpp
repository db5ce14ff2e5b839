/*
 * Draws the space renderers for the main camera in a sorted order, and can draw a body's children
 * ahead of need, one child per call, wiping the result. Renderers that gather share a flush with
 * the one before them.
 */
#include "engine/space/draw/space_renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/scene/guard.h"
#include "engine/space/draw/surface_map.h"

namespace Engine {
namespace {

std::vector<SpaceRenderer*> InDrawingOrder(const SpaceView& view) {
    std::vector<std::tuple<RenderQueue, float, int, std::size_t>> keys;
    const auto& renderers = SpaceRenderer::Instances();
    // Taken by reference because the index below comes from the element's address in the list; a
    // copy would have another address.
    for (SpaceRenderer* const& renderer : renderers) {
        const auto distance = static_cast<float>(glm::length(PositionInSpace(renderer->Owner()) - view.eye));
        // A NaN among the keys would break the ordering that std::sort relies on.
        if (std::isfinite(distance)) {
            // Within a queue the negated distance puts the farthest first: -500 sorts before -20.
            // The index settles ties by list order.
            keys.emplace_back(renderer->queue, -distance, renderer->layer, &renderer - renderers.data());
        }
    }
    std::sort(keys.begin(), keys.end());
    std::vector<SpaceRenderer*> ordered;
    for (const auto& key : keys) ordered.push_back(renderers[std::get<3>(key)]);
    return ordered;
}

}  // namespace

void RendererWarmUp::Draw(const SpaceView& view) {
    if (Finished()) return;
    // Counted before drawing, so a child whose drawing fails is not tried again.
    const int child = next_++;
    if (child < 0) return;
    SpaceView distant = view;
    // Stands the eye 100 units back along the view, so that the body lies straight ahead.
    distant.eye = PositionInSpace(Owner()) + DVec3(view.rotation * Vec3(0, 0, -100));
    for (SpaceRenderer* renderer : Owner().Child(child).FindAll<SpaceRenderer>()) {
        renderer->Draw(distant);
        renderer->Flush();
    }
    ClearTarget(Colors::Black);
}

void DrawSpace() {
    if (!Camera::Main()) return;
    Guarded(SurfaceMap::AdvancePrepared);
    const SpaceView view = SpaceView::Of(*Camera::Main());
    const std::vector<SpaceRenderer*> renderers = InDrawingOrder(view);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Guarded([&] {
            renderers[i]->Draw(view);
            if (i + 1 == renderers.size() || !renderers[i + 1]->Gathers()) renderers[i]->Flush();
        });
    }
    // The interface is prepared while space is filled.
    HandOverToRasteriser();
}

}  // namespace Engine
