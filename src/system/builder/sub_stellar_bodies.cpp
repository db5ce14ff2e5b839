/*
 * Builds the orbit point, look and label of bodies that are not stars. CreateSubStellarObject lays
 * a belt out first, because its orbit radius and scale come from that layout; other bodies take
 * theirs from the record and get a close-up, perhaps with a ring. Planets and dwarf planets also
 * get motion along their orbit. Children of the Sun start at an angle worked out from today's date
 * and keep their tilt, while the rest start at a random angle in a flat plane. Much of what is
 * made is also entered in the lists of Scene3Globals.
 */
#include <algorithm>
#include <ctime>

#include "engine/device/device.h"
#include "engine/space/billboard.h"
#include "engine/space/bodies/ring.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/orbit_line.h"
#include "engine/space/rotation_controls.h"
#include "system/builder/body_parts.h"
#include "system/builder/planet_looks.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

// A ringed planet is shrunk until its ring is no wider than this, in close-up units, and so fits an upright screen.
constexpr float WidestRing = 1.42f;

// A visit to a belt stands off this far from the middle of the belt, as a share of its radius, outwards and that many
// degrees above it: among the rocks of its outer stretch, looking in over the belt at its star.
constexpr float BeltVisitDistance = 0.06f, BeltVisitDegrees = 12;
// Where labels would cover each other, a belt's stays before that of any body in it.
constexpr float BeltLabelSize = 100;  // Earth radii
// The scaler alone would leave a small planet a few pixels wide.
constexpr float SmallBodyWidth = 1.45f;

// The narrow rings of the Solar System.
struct NarrowRing {
    std::string_view planet;
    Color color;
    float inner, outer;
    bool castsShadow;
};
constexpr NarrowRing NarrowRings[] = {
    {"Uranus", Colors::Cyan, 1.9f, 2.0f, false},
    {"Jupiter", Colors::Grey, 1.36f, 1.51f, false},
    {"Haumea", Colors::Grey, 1.9f, 2.0f, true},
};

// Gives the day by the device's local calendar, which can differ from the UTC day around midnight.
// tm_year counts from 1900 and tm_mon from 0, hence the two additions.
std::chrono::sys_days LocalToday() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Device().now());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

// The zone wins over the kind of body, so a belt with a known zone takes the zone's colour; the
// belt colours serve those without one.
Color OrbitColor(const SystemComponent& sc) {
    constexpr std::pair<std::string_view, std::uint32_t> Zones[] = {
        {"Cold", 0x9eeeff}, {"Ultra hot", 0xff453d}, {"Hot", 0xff8d60}, {"Warm", 0x60ff6e}};
    for (const auto& [zone, color] : Zones) {
        if (sc.ZONECLASS == zone) return Color::Rgb(color);
    }
    if (!IsBelt(sc)) return Colors::Yellow;
    return Color::Rgb(sc.TYPE == "Asteroid field" ? 0xc3aa85 : 0xffedd2);
}

// The multiplier follows the range between two stops: 10 AU gives 0.2, anything below 5 AU gives
// 0.1 and anything above 17.5 AU gives 0.35.
void SetScaler(FloatingScaler& scaler, float rangeAu) {
    scaler.range = Length::AU(rangeAu);
    scaler.multiplier = std::clamp(rangeAu / 50.0, 0.1, 0.35);
}

void SetEllipse(FloatingOrbit& orbit, const SystemComponent& sc) {
    const float oblateness = OrbitOblateness(sc.ECCENTRICITY);
    orbit.oblateness = oblateness < 0.0001f ? 0 : oblateness;
    // The centre of an ellipse lies axis times eccentricity away from its focus: 1 AU at 0.2
    // shifts the orbit by 0.2 AU, which leaves the parent at the focus.
    orbit.offset = {sc.SMAXIS_AU * sc.ECCENTRICITY * AU_TO_Meters, 0, 0};
    orbit.Place();
    Scene3Globals::SubStellarOrbits.emplace_back(orbit);
}

// With a period other than 0, the sign of defaultVelocity is all that counts, so -1 merely
// reverses the direction. A period of 0 would send the body down the star's branch of
// DegreesPerSecond.
void SetInMotion(Object& point, const SystemComponent& sc) {
    auto& motion = point.Add<RadialVelocitySine>();
    motion.period = sc.PERIOD_DAYS;
    motion.smaxis = sc.SMAXIS_AU;
    if (sc.ORBIT_RETROGRADE) motion.defaultVelocity = -1;
    Scene3Globals::RVScripts.emplace_back(motion);
}

}  // namespace

void FloatingSpawnerSystem::CreateSubStellarObject(SystemComponent& sc, FloatingObject& parentPoint) {
    const auto belt = IsBelt(sc) ? std::optional(CreateBelt(sc, parentPoint)) : std::nullopt;
    const float radius = belt ? belt->orbitRadius : sc.SMAXIS_AU * AU_TO_Meters;
    const bool solar = parentPoint.Owner().name == "Sun";
    const float angle = solar ? SolarStartAngle(sc, LocalToday()) : Random().Range(360, 720);
    const Vec3 tilt = solar ? Vec3(sc.INCLINATION_DEG, sc.NODE_DEG, 0) : Vec3(0);
    Object& point = SpawnOrbitPoint(sc.NAME, parentPoint, radius, angle, tilt).Owner();
    SetEllipse(point.Get<FloatingOrbit>(), sc);
    // A radius of a metre or less is passed over, so that a missing axis does not become the
    // smallest orbit.
    if (smallestSMAxis <= WidestInnerOrbit && radius > 1) smallestSMAxis = std::min(smallestSMAxis, radius);

    auto& billboard = point.Child(OrbitPointPart::Billboard).Get<Billboard>();
    auto& line = point.Child(OrbitPointPart::OrbitLine).Get<OrbitLine>();
    while (auto* listener = point.Find<ShowAfterVisit>()) listener->Remove();
    point.Child(OrbitPointPart::Light).DestroyNow();
    Scene3Globals::Billboards.emplace_back(billboard.Owner());
    Scene3Globals::OrbitTrails.emplace_back(line.Owner());
    // An Earth-sized body at 1 AU gets 1 * 1.5 * 4 + 10 = 16 AU. The 10 keeps the range of small
    // inner bodies from shrinking to nothing.
    SetScaler(point.Get<FloatingScaler>(),
              belt ? belt->scaleReference * 15 : sc.SMAXIS_AU * (sc.RADIUS_EARTH + 0.5f) * 4 + 10);
    line.colors = PlainGradient(OrbitColor(sc), 0.3f);
    line.thickness = Length::AU(belt ? radius / AU_TO_Meters : sc.SMAXIS_AU / 40);
    billboard.sprite = belt ? DefaultDiskSprite : BodySprite(sc.NAME);
    if (!IsGiantPlanet(sc)) billboard.size = SmallBodyWidth;
    if (belt) {
        line.points = 20;
        CommonGlobals::ObjectTypes.emplace(sc.NAME, "Debris");
        auto& target = point.Get<FloatingTarget>();
        // A belt 3 AU from its star is viewed from 0.18 AU away.
        target.warpDistance = Length::Metres(radius * BeltVisitDistance);
        target.restFacing = parentPoint;
        target.restAboveDegrees = BeltVisitDegrees;
    } else {
        CreatePlanetCloseUp(sc, point, solar);
    }
    // Both kinds rank below the 3 that stars use.
    AddLabel(point, sc.TYPE == "Planet" ? 2 : 1, belt ? BeltLabelSize : sc.RADIUS_EARTH);
}

// The belt hangs on the parent, not on the orbit point that carries its billboard and label, so it
// can be made before that point exists. The caller takes the point's radius from the returned
// layout.
BeltLayout FloatingSpawnerSystem::CreateBelt(const SystemComponent& sc, FloatingObject& parentPoint) const {
    const BeltLayout layout = LayOutBelt(sc);
    auto& belt = Instantiate(BeltTemplate, parentPoint.Owner()).Get<Belt>();
    belt.Owner().name = sc.NAME;
    belt.innerRadius = layout.innerRadius;
    belt.outerRadius = layout.outerRadius;
    belt.asteroidCount = layout.asteroidCount;
    belt.radiusMin = layout.asteroidRadiusMin;
    belt.radiusMax = layout.asteroidRadiusMax;
    Scene3Globals::BeltScripts.emplace_back(belt);
    Scene3Globals::Belts.emplace_back(belt.Owner());
    // A belt has no close-up: its visit is to the belt itself, around the camera.
    AddCloseUp([](Object& ship) -> Object& { return ship.AddChild("Belt"); }, sc.NAME);
    return layout;
}

void FloatingSpawnerSystem::CreatePlanetCloseUp(const SystemComponent& sc, Object& point, bool circlesTheSun) const {
    Object& closeUp = AddCloseUp(VisualTemplate, sc.NAME);
    AddRing(sc, closeUp);
    if (sc.TYPE == "Planet" || sc.TYPE == "Dwarf planet") {
        // Multiplies what SetScaler has already set, so it can pass that function's upper stop:
        // 0.32 becomes 0.48.
        if (IsGiantPlanet(sc) && !circlesTheSun) point.Get<FloatingScaler>().multiplier *= 1.5;
        CalculatePlanetParameters(*this, closeUp, *point.FindInChildren<Billboard>(), sc);
        CommonGlobals::ObjectTypes.emplace(sc.NAME, "planet, saturn, astronomy, galaxy");
        SetInMotion(point, sc);
    } else {
        closeUp.Child(PlanetPart::Atmosphere).DestroyNow();
    }
    // A planet that lies on its side has handed its rotation to its body.
    if (auto* rotation = closeUp.Find<AutoRotation>()) {
        if (sc.RETROGRADE) rotation->speed = 5;
        // Tested last, so a body that is both retrograde and locked ends up without spin.
        if (sc.TIDALLOCK) rotation->speed = 0;
    }
}

void FloatingSpawnerSystem::AddRing(const SystemComponent& sc, Object& closeUp) const {
    const auto narrow = std::find_if(std::begin(NarrowRings), std::end(NarrowRings),
                                     [&](const NarrowRing& row) { return row.planet == sc.NAME; });
    const bool isNarrow = narrow != std::end(NarrowRings), isSaturn = sc.NAME == "Saturn";
    // The table and Saturn go by name and override the record; for other bodies a RINGSIZE of 0
    // means no ring.
    if (!isNarrow && !isSaturn && sc.RINGSIZE == 0) return;
    auto& ring = Instantiate(RingTemplate, closeUp).Get<Ring>();
    ring.segments = isNarrow ? 8 : 32;
    ring.innerRadius = isNarrow ? narrow->inner : isSaturn ? 1.5f : 0;
    ring.outerRadius = isNarrow ? narrow->outer : isSaturn ? 2.5f : sc.RINGSIZE;
    if (isNarrow) {
        ring.texture = uranusRing;
        ring.color = narrow->color;
        ring.castsShadow = narrow->castsShadow;
    }
    // Saturn's ring of 2.5 shrinks the whole close-up to 1.42 / 2.5, about 0.57. A ring narrower
    // than the limit divides it by itself and changes nothing.
    closeUp.localScale *= WidestRing / std::max(ring.outerRadius, WidestRing);
}

}  // namespace Zentara::SectorScene::S3
