/*
 * Builds the Milky Way from two tables, one of spiral arms and one of star streams, and traces the
 * same courses as points. The tables are in kiloparsecs and go through InUnits once on their way
 * to the disk, a starfield or a trace. AddMilkyWay lays down the glow, adds an object for each
 * row, then the bar, the centre and the halo of old stars. A row's name is both the name of its
 * object and the key that CourseOf looks up.
 */
#include "scenes/galaxy/milky_way.h"

#include "engine/space/starfields/elliptical_starfield.h"
#include "engine/space/starfields/galaxy_disk.h"

namespace Zentara::Scenes {
namespace {

using namespace Engine;

// A kiloparsec is 1000 / 300, about 3.33 units, so the bar reaches about 14 units to either side
// of the centre.
constexpr float Kiloparsec = 1000 / ParsecsPerGalaxyUnit;
constexpr float BarAzimuth = 28;
constexpr float BarHalfLength = 4.2f * Kiloparsec;

// Lengths are kiloparsecs, and azimuths count from the Sun's side the way the galaxy turns. The courses are smooth fits
// to the arms as mapped on the Sun's side; the far side, which no one has mapped as well, continues them.
struct ArmPlan {
    const char* name;
    SpiralArm course;
    // The two weights go only to the disk's glow, while the arm's own starfield takes only
    // starCount.
    float youngStars, oldStars;
    int starCount;
};

constexpr ArmPlan Arms[] = {
    {"Scutum-Centaurus Arm", {5.1f, 12.8f, -305, 35, 0.5f}, 1.15f, 1, 480},
    {"Perseus Arm", {10.1f, 12.8f, -125, 215, 0.5f}, 1.15f, 1, 480},
    {"Carina-Sagittarius Arm", {6.9f, 12.5f, -215, 140, 0.36f}, 0.8f, 0.2f, 360},
    {"Norma Arm", {3.9f, 11, -190, 5, 0.33f}, 0.75f, 0.2f, 170},
    {"Outer Arm", {13.2f, 11, -55, 175, 0.4f}, 0.75f, 0.1f, 260},
    {"Orion Arm", {8.35f, 11.4f, -32, 42, 0.26f}, 0.6f, 0, 120},
};

// The stars torn from a dwarf galaxy, in the plane about `axis`.
struct StreamPlan {
    const char* name;
    SpiralArm course;
    int starCount;
    Vec3 axis;

    // Turns the flat course so that its y axis lies along `axis` and its x axis stays as near to
    // the galaxy's x as the tilt allows. For the axis (0, 1, 0) that is no turn at all. An axis
    // along x would make the cross product zero and leave no direction to look in.
    Quat Plane() const { return LookRotation(glm::cross(Vec3(1, 0, 0), axis), axis); }
};

constexpr StreamPlan Streams[] = {
    {"Monoceros Ring", {17.5f, 0.5f, -75, 75, 0.5f}, 160, {0, 1, 0}},
    // It loops nearly over the poles, about an axis towards the galactic longitude 273.8 and latitude -13.5 degrees.
    {"Sagittarius Stream", {29, 5, -130, 290, 0.9f}, 300, {0.064f, -0.233f, -0.970f}},
};

SpiralArm InUnits(SpiralArm course) {
    course.radius *= Kiloparsec;
    course.width *= Kiloparsec;
    return course;
}

Gradient YoungColors() {
    return {{{0, Color::Rgb(0xFF7BA8)},
             {0.08f, Color::Rgb(0xFFE9D6)},
             {0.35f, Color::Rgb(0xC4DAFF)},
             {1, Color::Rgb(0x74A5FF)}}};
}

Gradient OldColors() {
    return {{{0, Color::Rgb(0xFFA869)}, {0.6f, Color::Rgb(0xFFDDB0)}, {1, Color::Rgb(0xFFF6EA)}}};
}

SpiralStarfield& AddSpiral(Object& parent, const char* name, const SpiralArm& course, int starCount, Gradient colors) {
    auto& field = parent.AddChild(name).Add<SpiralStarfield>();
    // The new child is already counted, so equal star counts still get different seeds: in an
    // empty group the first two arms, with 480 stars each, get 511 and 542.
    field.seed = parent.ChildCount() * 31 + starCount;
    field.arm = InUnits(course);
    field.thickness = 0.1f * Kiloparsec;
    field.starCount = starCount;
    field.starColors = std::move(colors);
    field.starRadiusBias = 2;
    field.brightness = 1.4f;
    return field;
}

// A stream has a narrow spine within a wide, faint halo.
void AddStream(Object& group, const StreamPlan& stream) {
    SpiralArm course = stream.course;
    SpiralStarfield& spine = AddSpiral(group, stream.name, course, stream.starCount, OldColors());
    spine.thickness = spine.arm.width * 0.8f;
    // The course is still in kiloparsecs here, as AddSpiral converts it; passing on spine.arm
    // would scale it twice. A width of 0.9 gives a spine 3 units wide and 2.4 thick, in a halo 6.6
    // wide and 4.62 thick.
    course.width *= 2.2f;
    SpiralStarfield& halo = AddSpiral(spine.Owner(), "Halo", course, stream.starCount, OldColors());
    halo.thickness = halo.arm.width * 0.7f;
    spine.brightness = halo.brightness = 0.8f;
    // The halo is a child of the spine's object, so this one rotation tilts both.
    spine.Owner().localRotation = stream.Plane();
}

std::vector<Vec3> Trace(const SpiralArm& course, Quat plane) {
    constexpr int Steps = 2000;
    std::vector<Vec3> points;
    for (int i = 0; i <= Steps; ++i) {
        const Vec3 point = plane * InUnits(course).Spine(static_cast<float>(i) / Steps);
        // The samples lie closer together than the points wanted, so one is kept only when it is a
        // whole unit from the last one kept. The end of the course may therefore be left out.
        if (points.empty() || glm::distance(point, points.back()) >= 1) points.push_back(point);
    }
    return points;
}

EllipticalStarfield& AddOldStars(Object& group, const char* name, float radius, float symmetry, int starCount) {
    auto& field = group.AddChild(name).Add<EllipticalStarfield>();
    field.seed = starCount;
    field.radius = radius;
    field.symmetry = symmetry;
    field.bias = 0;
    field.starCount = starCount;
    field.starColors = OldColors();
    field.starRadiusBias = 4;
    field.brightness = 0.55f;
    return field;
}

}  // namespace

GalaxyDisk& AddMilkyWayDisk(Object& object) {
    auto& disk = object.Add<GalaxyDisk>();
    disk.radius = 17.5f * Kiloparsec;
    disk.barAzimuth = BarAzimuth;
    disk.barHalfLength = BarHalfLength;
    for (const ArmPlan& arm : Arms) disk.arms.push_back({InUnits(arm.course), arm.youngStars, arm.oldStars});
    return disk;
}

void AddMilkyWay(Object& group) {
    AddMilkyWayDisk(group);
    for (const ArmPlan& arm : Arms) AddSpiral(group, arm.name, arm.course, arm.starCount, YoungColors());
    for (const StreamPlan& stream : Streams) AddStream(group, stream);

    Object& bar = AddOldStars(group, "Galactic Bar", BarHalfLength, 0.1f, 140).Owner();
    bar.localRotation = Euler(0, BarAzimuth, 0);
    // The long side is the local x, which the rotation above turns to the bar's azimuth; the depth
    // shrinks to about 4.9 units.
    bar.localScale = {1, 1, 0.35f};
    AddOldStars(group, "Galactic Center", 0.6f * Kiloparsec, 0.6f, 12);
    AddOldStars(group, "Halo", 15 * Kiloparsec, 0.35f, 170);
}

std::vector<Vec3> CourseOf(std::string_view part) {
    for (const ArmPlan& arm : Arms) {
        if (part == arm.name) return Trace(arm.course, NoRotation);
    }
    for (const StreamPlan& stream : Streams) {
        if (part == stream.name) return Trace(stream.course, stream.Plane());
    }
    std::vector<Vec3> points;
    if (part == "Galactic Center") points.emplace_back(0);
    if (part == "Galactic Bar") {
        for (float x = -BarHalfLength; x <= BarHalfLength; ++x)
            points.push_back(Euler(0, BarAzimuth, 0) * Vec3(x, 0, 0));
    }
    return points;
}

}  // namespace Zentara::Scenes
