/*
 * Projects sprites to upright screen rectangles on the CPU and gathers neighbours in drawing order
 * that share a picture into one draw call. Draw only appends to a list shared by all billboards,
 * so Flush must also be called after the last one, or its batch stays undrawn.
 */
#include "engine/space/billboard.h"

#include "engine/render/mesh.h"
#include "engine/space/draw/drawing.h"

namespace Engine {
namespace {

struct Corner {
    Vec2 position;
    Vec3 texture;
    Color color;
};

std::vector<Corner> gathered;
std::shared_ptr<Texture> gatheredPicture;

}  // namespace

void Billboard::Draw(const SpaceView& view) {
    const DVec3 at = view.ToView(PositionInSpace(Owner()));
    // Leaves out what is level with or behind the eye, which also keeps the division by depth
    // valid.
    if (!sprite || at.z <= 0) return;
    const double pixelsPerMetre = view.focalLength / at.z;
    const Vec2 centre{glm::dvec2(at) * pixelsPerMetre};
    const Vec2 shape{1, sprite.Size().y / sprite.Size().x};
    const Vec2 half = Vec2(glm::dvec2(Owner().Scale()) * pixelsPerMetre) * shape * (size / 2);
    const Vec2 beyond = glm::abs(centre) - glm::abs(half) - view.screen / 2.0f;
    // Negative on both axes means that the rectangle overlaps the screen. The negated test also
    // drops NaN.
    if (!(beyond.x < 0 && beyond.y < 0)) return;

    if (gatheredPicture != sprite.GetTexture()) Flush();
    gatheredPicture = sprite.GetTexture();
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // From pixels about the middle to the range -1 to 1: x = 400 on a screen 800 wide gives 1.
        gathered.push_back({(centre + corner * half) * 2.0f / view.screen,
                            {0.5f + corner.x / 2, 0.5f - corner.y / 2, whiteCore},
                            color});
    }
}

void Billboard::Flush() {
    if (gathered.empty()) return;
    static Mesh mesh({{2}, {3}, {4}});
    UseSpaceShader("billboard.vert", "billboard.frag", Blend::Over);
    std::exchange(gatheredPicture, nullptr)->Bind(0);
    mesh.SetVertices(gathered);
    mesh.Draw(Primitive::Triangles, 0, static_cast<int>(gathered.size()));
    gathered.clear();
}

}  // namespace Engine
