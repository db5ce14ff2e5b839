/*
 * Builds the object trees of the close-ups and of the points that stand for bodies on their
 * orbits. The free functions add a child under the given parent, fit it with parts and return it,
 * so that a caller can go on adjusting it. Stars, neutron stars, black holes and solid planets sit
 * on a turntable that spins and answers to the finger, while gas giants, rings and auroras are
 * plain children. Maps come from BodyMaps, which has to be filled beforehand.
 */
#include "scenes/system/bodies/body_templates.h"

#include "engine/base/random.h"
#include "engine/space/bodies/belt.h"
#include "engine/space/bodies/gas_giant.h"
#include "engine/space/bodies/ring.h"
#include "engine/space/bodies/space_light.h"
#include "engine/space/floating_orbit.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/floating_target.h"
#include "engine/space/orbit_line.h"
#include "engine/space/rotation_controls.h"
#include "system/builder/body_parts.h"
#include "system/builder/planet_looks.h"
#include "system/builder/star_surface.h"
#include "system/visuals/small_behaviours.h"

namespace Zentara::SectorScene::S3 {
namespace {

// Degrees per second; seen from above, west to east.
constexpr float ProgradeSpin = -5;

// Drawn anew for each aurora and set of loops, so that two bodies built alike still look
// different.
int DrawSeed() {
    return Random().Range(0, 1 << 20);
}

// The root of a close-up: it spins, and turns under the finger.
Object& AddTurntable(Object& parent, const std::string& name, float lean, float spin = ProgradeSpin) {
    Object& root = parent.AddChild(name);
    root.Add<AutoRotation>().speed = spin;
    // The lean is the rest pose of this control and not a rotation set on the root.
    // AddBlackHoleFrame fetches the control again to change its pitch.
    auto& control = root.Add<PitchYaw>();
    control.turnsModel = true;
    control.rest = Euler(0, 0, lean);
    return root;
}

Gradient Fading(std::uint32_t near, std::uint32_t far) {
    const Color end = Color::Rgb(far);
    // The colour is at half alpha by 0.35 and gone at 1. The keys stand in order of time, and
    // AddJovianWithTail counts on the first being at 0.
    return {{{0, Color::Rgb(near)}, {0.35f, end.WithAlpha(0.5f)}, {1, end.WithAlpha(0)}}};
}

// Returned by value, so a star can change its material without touching another's. AddMagnetar
// replaces the spot colour set here.
BodyMaterial StarMaterial(Color color, Color rim) {
    BodyMaterial material;
    material.SetColor("_Color", color);
    material.SetColor("_RimColor", rim);
    material.SetColor("_SunspotsColor", Color::Rgb(0x2a0c04));
    material.SetFloat("_NoiseStrength", 0.4f);
    material.SetFloat("_NoiseTile", 20);
    material.SetFloat("_NoiseBias", 0.9f);
    material.SetFloat("_NoiseSpeed", 6);
    return material;
}

// A small, fiercely bright sphere in a wide halo.
StarSurface& AddNeutronStar(Object& parent, float radius, Color color, Color halo) {
    Object& body = parent.AddChild("Surface");
    body.localScale = Vec3(radius);
    auto& corona = body.Add<Corona>();
    // The height is measured in radii of the body, which is itself scaled by the radius. The halo
    // thus ends at 1.5 for any size: radius 0.2 gives a height of 6.5, and 0.2 * (1 + 6.5) = 1.5.
    // The radius must not be 0.
    corona.height = 1.5f / radius - 1;
    corona.depth = {color, color, halo};
    auto& surface = body.Add<StarSurface>();
    surface.material = StarMaterial(color * 1.1f, color);
    return surface;
}

Object& AddMagnetosphere(Object& parent, float tilt, float bodyRadius, int lineCount, Color foot, Color top) {
    Object& magnet = parent.AddChild("Magnetosphere");
    // The tilt is against the root's spin axis, so the field sweeps round as the root spins.
    magnet.localRotation = Euler(0, 0, tilt);
    auto& lines = magnet.Add<FieldLines>();
    lines.bodyRadius = bodyRadius;
    lines.lineCount = lineCount;
    lines.reachMin = bodyRadius + 0.3f;
    // The same colour stands at both ends, because a line starts and ends on the body.
    lines.colors = {{{0, foot}, {0.3f, top}, {0.7f, top}, {1, foot}}};
    return magnet;
}

GasStream& AddBeams(Object& holder, float bodyRadius, float endHalfWidth, const Gradient& colors, float brightness) {
    // The stream is put on the holder itself and takes over its tilt: the pulsar's beams are given
    // its magnetosphere and so swing round with the field lines.
    auto& beams = holder.Add<GasStream>();
    beams.bothWays = true;
    beams.bodyRadius = bodyRadius;
    beams.endHalfWidth = endHalfWidth;
    beams.colors = colors;
    beams.brightness = brightness;
    return beams;
}

Prominence& AddProminence(Object& surface, float radiusMax, int loopCount) {
    auto& loops = surface.AddChild("Prominence").Add<Prominence>();
    loops.radiusMax = radiusMax;
    loops.loopCount = loopCount;
    loops.brightness = 1.7f;
    loops.seed = DrawSeed();
    return loops;
}

}  // namespace

Object& AddOrbitPoint(Object& parent) {
    Object& point = parent.AddChild("Orbit point");
    point.Add<FloatingObject>();
    point.Add<FloatingOrbit>();
    point.Add<FloatingTarget>().warpDistance = Length::Metres(2e6);
    Object& light = point.AddChild("Light");
    light.Add<SpaceLight>();
    Object& billboard = point.AddChild("Billboard");
    billboard.Add<Billboard>().whiteCore = 0.9f;
    point.AddChild("Orbit line").Add<OrbitLine>().colors = PlainGradient(Color::Rgb(0xb4c8ff), 0.3f);
    // The billboard is handed over by reference, so it has to exist before this part is added; the
    // same goes for the two below, which also take the light.
    point.Add<FloatingScaler>().target = billboard;
    point.Add<ShowAfterVisit>(light);
    point.Add<ShowAfterVisit>(billboard);
    return point;
}

Object& AddBelt(Object& parent) {
    return parent.AddChild("Belt").Add<Belt>().Owner();
}

Object& AddStar(Object& parent, const BodyMaps& maps) {
    // Half the usual spin, 2.5 degrees per second, or 144 seconds for a turn.
    Object& root = AddTurntable(parent, "Star", -8, ProgradeSpin / 2);
    Object& surface = root.AddChild("Surface");
    surface.Add<StarSurface>();
    // Kept by reference while more parts and children are added below, so the code relies on parts
    // staying where they are once added.
    auto& look = surface.Add<CopyMaterial>();
    auto& pulse = surface.Add<StarPulseAnimation>();
    // Both parts point at the same loops: the look sets them up for a star and the pulse moves
    // them. Each set is made once and belongs to the surface.
    pulse.Prominence1 = look.Prominence1 = AddProminence(surface, 1.5f, 9);
    pulse.Prominence2 = look.Prominence2 = AddProminence(surface, 1.2f, 22);
    look.corona = surface.AddChild("Corona").Add<Corona>();
    look.mat = StarMaterial(Colors::White, Colors::White);
    look.SunspotTextures = maps.sunspots;
    look.InverseTextures = maps.inverseSunspots;
    look.SunSpotTextureVariable = maps.variableSunspots;
    // Starts switched off; a star that has an envelope must have it activated.
    root.AddChild("Envelope").Add<GasEnvelope>().Owner().SetActive(false);
    return root;
}

Object& AddPulsar(Object& parent) {
    constexpr float Radius = 0.2f;
    // At 150 degrees per second a turn takes 2.4 seconds, fast enough for the beams to sweep like
    // a lighthouse.
    Object& root = AddTurntable(parent, "Pulsar", -12, -150);
    AddNeutronStar(root, Radius, Color::Rgb(0xc4e2ff), Color::Rgb(0x5c96ff));
    Object& magnet = AddMagnetosphere(root, 24, Radius, 14, Color::Rgb(0x9fe4ff), Color::Rgb(0x3a7cff, 0.5f));
    AddBeams(magnet, Radius, 0.42f, Fading(0xb8e4ff, 0x4c8cff), 3);
    return root;
}

Object& AddMagnetar(Object& parent, const BodyMaps& maps) {
    constexpr float Radius = 0.4f;
    Object& root = AddTurntable(parent, "Magnetar", -16, -24);
    // Has to be a reference: the settings below go into the surface's own material, on top of
    // those AddNeutronStar made.
    BodyMaterial& crust = AddNeutronStar(root, Radius, Color::Rgb(0xe0c4ff), Color::Rgb(0xa060ff)).material;
    crust.SetTexture("_SunspotsTex", maps.variableSunspots);
    crust.SetColor("_SunspotsColor", Color::Rgb(0x8a50ff));
    crust.SetFloat("_SunspotsStrength", 0.5f);
    AddMagnetosphere(root, 10, Radius, 34, Color::Rgb(0xff9cf0), Color::Rgb(0x8a50ff, 0.75f));
    return root;
}

Object& AddBlackHoleFrame(Object& parent) {
    constexpr float ShadowRadius = 0.4f;
    Object& root = AddTurntable(parent, "Black hole", -14, 0);
    // Close-ups are shown from 25 degrees above; the disk is best seen nearly edge on.
    root.Get<PitchYaw>().pitch = 14;
    // So that the lensed disk, which reaches out farther than any ring, fits an upright screen.
    root.localScale = Vec3(0.85f);
    // The jets go behind the other layers so that they do not cover the horizon.
    AddBeams(root.AddChild("Jets"), ShadowRadius, 0.2f, Fading(0x9cc4ff, 0x4c6cff), 0.7f).layer =
        static_cast<int>(BodyLayer::Behind);
    Object& sphere = root.AddChild("Horizon");
    Object& halo = root.AddChild("Halo");
    // Horizon and halo have the same size, so the glow starts right at the edge of the black ball.
    // With the root's scale it comes to 0.4 * 0.85 = 0.34.
    sphere.localScale = halo.localScale = Vec3(ShadowRadius);
    // No brightness at all makes the giant a plain black ball.
    sphere.Add<GasGiant>().brightness = 0;
    halo.Add<Corona>();
    return root;
}

Object& AddLensedDisk(Object& parent) {
    return parent.AddChild("Lensed disk").Add<BlackHole>().Owner();
}

Object& AddPlanet(Object& parent, const BodyMaps& maps) {
    Object& root = AddTurntable(parent, "Planet", -16);
    // Starts as plain ground, to be given the look of a particular planet afterwards.
    root.Add<Planet>().material = maps.plainGround;
    root.Add<WaterGradient>();
    root.Add<WaterTexture>();
    root.AddChild("Atmosphere").Add<Atmosphere>();
    Object& clouds = root.AddChild("Clouds");
    clouds.Add<CloudSphere>().texture = maps.lightClouds;
    // The clouds are carried along by the root at -5 degrees per second and turn against it by 1,
    // so they drift slowly over the ground.
    clouds.Add<AutoRotation>().speed = 1;
    root.AddChild("Extra layer").Add<SurfaceLayer>().Owner().SetActive(false);
    return root;
}

Object& AddJovian(Object& parent, const BodyMaps& maps) {
    Object& body = parent.AddChild("Gas giant");
    auto& giant = body.Add<GasGiant>();
    // The name has to be that of a row in the Giants table.
    giant.mainTexture = FindTextureMap("Jovian 4", maps.giants);
    giant.brightness = 1.1f;
    AddAurora(body);
    return body;
}

Object& AddJovianWithTail(Object& parent, const BodyMaps& maps) {
    Object& body = parent.AddChild("Gas giant with tail");
    // Smaller, to leave the tail room on screen.
    body.localScale = Vec3(0.6f);
    auto& giant = body.Add<GasGiant>();
    giant.mainTexture = FindTextureMap("Hot Jupiter 2", maps.giants);
    giant.flowStrength = 2;
    giant.flowSpeed = 10;
    auto& air = body.AddChild("Boiling air").Add<Atmosphere>();
    air.height = 0.12f;
    air.depth = {Color::Rgb(0xbfe0ff), Color::Rgb(0xffd0a0), Color::Rgb(0x6aa8ff)};
    auto& tail = body.AddChild("Tail").Add<GasStream>();
    tail.fleesLight = true;
    tail.length = 5;
    tail.startHalfWidth = 1.7f;
    tail.endHalfWidth = 2.6f;
    tail.brightness = 2;
    tail.colors = Fading(0x9cd0ff, 0x4c84ff);
    // Fading puts its first key at 0. Moving it to 0.12 makes room for a transparent key in front,
    // so the tail fades in out of the planet: alpha 0 at the start, full at 0.12, half at 0.35 and
    // gone at 1. The move must come before the insertion, after which front() is the new key.
    tail.colors.keys.front().time = 0.12f;
    tail.colors.keys.insert(tail.colors.keys.begin(), {0, Color::Rgb(0x9cd0ff, 0)});
    return body;
}

Object& AddRing(Object& parent, const BodyMaps& maps) {
    auto& ring = parent.AddChild("Ring").Add<Ring>();
    ring.texture = maps.wideRing;
    // Above 1 to brighten the texture, with a little more red than blue for a warm tone.
    ring.color = {1.7f, 1.66f, 1.55f};
    return ring.Owner();
}

Object& AddAurora(Object& parent) {
    auto& aurora = parent.AddChild("Aurora").Add<Aurora>();
    aurora.colors = {{{0, Color::Rgb(0x50b4ff)}, {1, Color::Rgb(0xa060ff)}}};
    aurora.brightness = 0.32f;
    aurora.seed = DrawSeed();
    return aurora.Owner();
}

}  // namespace Zentara::SectorScene::S3
