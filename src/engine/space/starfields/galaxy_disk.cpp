#include "engine/space/starfields/galaxy_disk.h"

#include <cmath>

#include "engine/space/draw/drawing.h"
#include "engine/space/starfields/volume.h"

namespace Engine {
namespace {

constexpr int MapSide = 1024;
// Of the radius: the height of the box that holds the bulge's glow.
constexpr float BoxHeight = 0.24f;

// The steps are most of the cost, and a view that falls steeply on the plane looks the same with few.
int StepsFor(float steepness) {
    return steepness > 0.5f ? 2 : steepness > 0.22f ? 4 : 6;
}

}  // namespace

// Its direction in the plane, and its half length as a share of the radius.
Vec3 GalaxyDisk::Bar() const {
    return {-std::cos(Radians(barAzimuth)), std::sin(Radians(barAzimuth)), barHalfLength / radius};
}

void GalaxyDisk::PaintMap() {
    std::vector<Vec4> courses, looks;
    for (const Arm& arm : std::span(arms).first(std::min(arms.size(), MostArms))) {
        const SpiralArm& shape = arm.shape;
        courses.emplace_back(shape.radius / radius, std::tan(Radians(shape.pitch)), Radians(shape.fromAzimuth),
                             Radians(shape.toAzimuth));
        looks.emplace_back(shape.width / radius, arm.youngStars, arm.oldStars, 0);
    }
    map_ = std::make_unique<RenderTarget>(MapSide, MapSide, TextureOptions{.mipmaps = true});
    map_->Bind();
    Shader& shader = UseSpaceShader("map.vert", "galaxy_map.frag", Blend::Opaque);
    shader.Set("uRows", Vec2(0, 1));
    shader.Set("uArmCount", static_cast<int>(courses.size()));
    shader.Set("uCourses", std::span<const Vec4>(courses));
    shader.Set("uLooks", std::span<const Vec4>(looks));
    shader.Set("uBar", Bar());
    DrawStrip(4);
    BindScreen();
    map_->Picture()->RefreshMipmaps();
}

void GalaxyDisk::Draw(const SpaceView& view) {
    GalaxyDisk& painter = twin ? *twin : *this;
    if (!painter.map_) painter.PaintMap();
    painter.map_->Picture()->Bind(0);
    Shader& shader = UseSpaceShader("volume.vert", "galaxy.frag", Blend::Over);
    shader.Set("uRadius", radius);
    shader.Set("uBar", Bar());
    shader.Set("uBrightness", brightness);
    shader.Set("uSteps", StepsFor(std::abs((Inverse(Owner().Rotation()) * view.rotation * Vec3(0, 0, 1)).y)));
    shader.Set("uTexelsPerPixel", MapSide / (2 * view.focalLength));
    DrawVolume(shader, view, Owner(), radius * Vec3(1, BoxHeight, 1));
}

}  // namespace Engine
