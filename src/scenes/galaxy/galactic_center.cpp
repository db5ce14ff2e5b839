/*
 * Builds the close-up of the black hole under the object it is given: a cluster of stars, three
 * streams of gas, five stars on orbits and the hole itself. The orbits come from a table, and a
 * component on each star resets its speed in every frame from the radius and offset that were set
 * when the star was made. The rest is set up once and then left to its components.
 */
#include "scenes/galaxy/galactic_center.h"

#include "engine/scene/clock.h"
#include "engine/space/billboard.h"
#include "engine/space/bodies/star.h"
#include "engine/space/floating_orbit.h"
#include "engine/space/orbit_line.h"
#include "engine/space/rotation_controls.h"
#include "engine/space/starfields/elliptical_starfield.h"
#include "engine/space/starfields/spiral_starfield.h"
#include "scenes/system/bodies/body_sprites.h"

namespace Zentara::Scenes {
namespace {

struct OrbitPlan {
    float radius;  // metres
    // From 0 to below 1. At 1 the distance in KeplerPace would reach zero, and beyond it the root
    // in AddOrbitingStar would have no real value.
    float eccentricity;
    Vec3 tilt;
    // Where the star starts, in degrees.
    float angle;
    std::uint32_t color;
};

constexpr OrbitPlan Orbits[] = {
    {0.95f, 0.38f, {62, 20, 35}, 200, 0x9CC2FF},  {1.1f, 0.45f, {-48, 150, 70}, 40, 0xBCD4FF},
    {1.3f, 0.5f, {75, 250, -80}, 120, 0x86B4FF},  {1.0f, 0.25f, {25, 310, -25}, 300, 0xFFD9A8},
    {1.5f, 0.55f, {-70, 40, 100}, 340, 0xA8C8FF},
};

// Sets the pace of the orbit on its object by Kepler's laws: fastest where it is nearest.
class KeplerPace : public Component {
protected:
    void OnFrame() override {
        constexpr double DegreesPerSecondAtOneMetre = 26;
        auto& orbit = Owner().Get<FloatingOrbit>();
        const double radius = orbit.radius.InMetres();
        // The offset is the radius times the eccentricity, both in metres, so this is 1 + e *
        // sin(angle): the distance from the centre as a share of the radius.
        const double distanceShare = 1 + orbit.offset.x / radius * std::sin(Radians(orbit.angle));
        // With a radius of 1 m and an eccentricity of 0.25, the speed runs from 26 / 1.25 = 20.8
        // degrees per second at the far end to 26 / 0.75 = 34.7 at the near end.
        orbit.degreesPerSecond = DegreesPerSecondAtOneMetre / std::pow(radius, 1.5) / distanceShare;
    }
};

void AddOrbitingStar(FloatingPoint& centre, const OrbitPlan& plan) {
    Object& star = centre.Owner().AddChild("Star");
    star.Add<FloatingObject>();
    auto& orbit = star.Add<FloatingOrbit>();
    orbit.parentPoint = centre;
    orbit.radius = Length::Metres(plan.radius);
    // One minus the ratio of an ellipse's short axis to its long one: an eccentricity of 0.5 gives
    // 1 - 0.866 = 0.134.
    orbit.oblateness = 1 - std::sqrt(1 - plan.eccentricity * plan.eccentricity);
    // The distance from an ellipse's middle to its focus. KeplerPace reads it back, so it must
    // stay in metres like the radius.
    orbit.offset = {plan.radius * plan.eccentricity, 0, 0};
    orbit.tilt = plan.tilt;
    orbit.angle = plan.angle;
    star.Add<KeplerPace>();

    const Color color = Color::Rgb(plan.color);
    auto& trail = star.Add<OrbitLine>();
    trail.thickness = Length::Metres(0.01);
    // The last alpha is not zero, so the line fades without ever vanishing.
    trail.colors = {{{0, color.WithAlpha(0.9f)}, {0.3f, color.WithAlpha(0.22f)}, {1, color.WithAlpha(0.06f)}}};
    auto& glow = star.Add<Billboard>();
    glow.sprite = NamedBodySprite("Billboard1");
    glow.color = color;
    glow.whiteCore = 1;
    glow.size = 130;
}

void AddCluster(Object& parent) {
    auto& cluster = parent.AddChild("Cluster").Add<EllipticalStarfield>();
    cluster.queue = RenderQueue::Orbits;
    cluster.radius = 1150;
    cluster.symmetry = 0.75f;
    cluster.offset = 0.12f;
    cluster.bias = 0.3f;
    cluster.starCount = 3200;
    cluster.starRadiusMin = 1.6f;
    cluster.starRadiusMax = 7;
    cluster.starRadiusBias = 4;
    cluster.starColors = {{{0, Color::Rgb(0xFF7A3C)},
                           {0.55f, Color::Rgb(0xFFC488)},
                           {0.82f, Color::Rgb(0xFFF2E0)},
                           {1, Color::Rgb(0x8CB8FF)}}};
    cluster.haze = 0.22f;
    cluster.hazeColor = Color::Rgb(0xFF7A48);
}

void AddGasStreams(Object& parent) {
    Object& whirl = parent.AddChild("Gas");
    // The streams hang from this one object and so turn together.
    whirl.Add<AutoRotation>().speed = -5;
    for (int i = 0; i < 3; ++i) {
        auto& stream = whirl.AddChild("Stream").Add<SpiralStarfield>();
        stream.Owner().localRotation = Euler(0, 120.0f * static_cast<float>(i), 0);
        stream.queue = RenderQueue::Orbits;
        stream.seed = i;
        // Each arm covers 240 degrees and the next one starts 120 degrees on, so two arms overlap
        // in every direction.
        stream.arm = {.radius = 480, .pitch = 17, .fromAzimuth = -130, .toAzimuth = 110, .width = 17};
        stream.thickness = 6;
        stream.starCount = 520;
        stream.starRadiusMin = 2.5f;
        stream.starRadiusMax = 7;
        stream.starColors = {{{0, Color::Rgb(0xFF2A18, 0.5f)}, {1, Color::Rgb(0xFF8A30, 0.5f)}}};
    }
}

}  // namespace

void AddGalacticCenter(Object& closeUp) {
    auto& centre = closeUp.AddChild("Centre").Add<FloatingPoint>();
    AddCluster(closeUp);
    AddGasStreams(closeUp);
    for (const OrbitPlan& plan : Orbits) AddOrbitingStar(centre, plan);
    Object& hole = closeUp.AddChild("Sagittarius A*");
    hole.localScale = Vec3(210);
    hole.Add<BlackHole>();
}

}  // namespace Zentara::Scenes
