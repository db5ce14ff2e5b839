/*
 * Projects a box's eight corners to the screen rectangle that bounds them and draws a strip with
 * it, or nothing when the box is out of sight.
 */
#include "engine/space/starfields/volume.h"

#include "engine/render/gl.h"
#include "engine/space/draw/drawing.h"

namespace Engine {

std::optional<Vec4> BoxOnScreen(const Mat4& clip, Vec3 halfSize) {
    Vec2 low(1), high(-1);
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec4 point = clip * Vec4(side * halfSize, 1);
        behind += point.w <= 0;
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    if (behind == 8) return std::nullopt;
    // Dividing by a w at or below zero mirrors a corner or sends it to infinity, so the bounds
    // mean nothing and the whole screen is taken.
    if (behind > 0) return Vec4(-1, -1, 1, 1);
    low = glm::max(low, -1.0f);
    high = glm::min(high, 1.0f);
    // For a box from 1.5 to 2, right of the screen, low stays at its starting 1 and high is cut to
    // 1, which leaves nothing between them.
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Vec4(low, high);
}

void DrawVolume(Shader& shader, const SpaceView& view, const Object& object, Vec3 halfSize) {
    const auto placement = view.Place(object);
    const auto outline = BoxOnScreen(placement.clip, halfSize);
    if (!outline) return;
    shader.Set("uOutline", *outline);
    shader.Set("uSlopes", view.screen / (2 * view.focalLength));
    shader.Set("uFromView", placement.fromView);
    shader.Set("uEye", placement.eye);
    DrawStrip(4);
    // The screen is 2 by 2 in these units, so this is the share of it covered, 1 for all.
    HandOverLargeFill((outline->z - outline->x) * (outline->w - outline->y) / 4);
}

}  // namespace Engine
