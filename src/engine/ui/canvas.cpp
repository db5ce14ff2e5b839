/*
 * Converts between pixels and interface units and keeps the active canvases in stacking order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/device/screen.h"

namespace Engine {
namespace {

constexpr float ShorterSideUnits = 540;
// A large desktop window gains room instead of ever larger controls. Dense screens have the room for this anyway.
constexpr float MostPointsPerUnit = 1.34f;

std::vector<Canvas*>& ActiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

float Canvas::PixelsPerUnit() {
    // The lower bound of one pixel keeps the scale above zero. A shorter side of 1080 at density 3
    // gives min(2, 4.02) = 2; 1440 at density 1 gives min(2.67, 1.34) = 1.34.
    return std::min(std::max(Screen().ShorterSide(), 1.0f) / ShorterSideUnits, MostPointsPerUnit * Screen().density);
}

Vec2 Canvas::Size() {
    return Screen().Size() / PixelsPerUnit();
}

const std::vector<Canvas*>& Canvas::All() {
    return ActiveCanvases();
}

void Canvas::OnActivate() {
    auto& canvases = ActiveCanvases();
    // Among equal orders upper_bound inserts last, so the canvas activated latest lies on top.
    canvases.insert(std::ranges::upper_bound(canvases, sortOrder_, {}, &Canvas::sortOrder_), this);
}

void Canvas::OnDeactivate() {
    std::erase(ActiveCanvases(), this);
}

void SafeArea::OnFrame() {
    const Vec4 edges = Screen().unsafeEdges / Canvas::PixelsPerUnit();
    GetRect().Place(Placement::Fill({edges.x, edges.y, edges.z, edges.w}));
}

void OrientationWatcher::OnFrame() {
    const bool landscape = Screen().IsLandscape();
    // Empty at first, so the first call differs from either value and runs the action.
    if (std::exchange(landscape_, landscape) != landscape) action_(landscape);
}

}  // namespace Engine
