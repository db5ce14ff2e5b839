/*
 * Builds stars, stellar remnants and mass centres as a tree of orbit points. CreateStellarObject
 * spawns a point, dresses it and sets its orbit; SetStellarOrbit returns the orbit that the
 * children start from, and CreateChildren completes it for each child. Stellar children come back
 * to CreateStellarObject, so the two recurse down the system, while the others go to
 * CreateSubStellarObject. A mass centre takes the same path and is stripped after its children
 * exist. Orbits, trails and motions are also entered in the lists of Scene3Globals.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "engine/space/billboard.h"
#include "engine/space/bodies/gas_giant.h"
#include "engine/space/bodies/space_light.h"
#include "engine/space/floating_scaler.h"
#include "engine/space/orbit_line.h"
#include "engine/space/rotation_controls.h"
#include "system/builder/body_parts.h"
#include "system/builder/draws.h"
#include "system/builder/floating_spawner_system.h"
#include "system/builder/star_surface.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

// A star's label stays before a planet's.
constexpr float StarLabelKind = 3;
// A star's sprite is mostly faint halo, so it is drawn this much wider than a planet's.
constexpr float GlareWidth = 1.3f;
// A remnant's has a shape to show.
constexpr float RemnantWidth = 2.4f;

// A pulse name outside these five leaves the animation as it came. For "Erratic" the 3.5 seconds
// hold for the first swing alone, since the animation draws a new duration at the end of each.
void SetPulsation(const std::string& pulse, StarPulseAnimation& animation) {
    const bool slow = pulse == "Erruption" || pulse == "Bright" || pulse == "Diameter" || pulse == "Erratic";
    if (!slow && pulse != "Short") return;
    animation.pr1Rmax = animation.pr2Rmax = 1.8f;
    animation.duration = slow ? 3.5f : 0.3f;
    animation.erratic = pulse == "Erratic";
}

// The order of the tests settles overlaps: a class L star whose pulse is "Spots" is "Variable",
// not "L". Stars that match no test fall to a coin toss, so their kind can differ from one build
// to the next.
std::string DrawSurfaceKind(const SystemComponent& star) {
    if (star.NAME == "Sun") return "Sun";
    if (star.PULSE == "Spots" || star.PULSE == "Rotate") return "Variable";
    if (star.BASE1 == "L") return "L";
    return Random().Range(0, 2) == 1 ? "Inverse" : "Other";
}

void Flatten(Object& closeUp, float oblateness) {
    const Vec3 scale = closeUp.localScale;
    closeUp.localScale = {scale.x, scale.y * (1 - oblateness), scale.y};
    closeUp.Get<AutoRotation>().speed *= oblateness * 200;
}

// The second prominence goes before the first, so that removing one does not shift the place of
// the other among the children.
void QuietenSurface(Object& surface) {
    surface.Child(StarSurfacePart::Corona).Get<Corona>().height = 0.03f;
    surface.Child(StarSurfacePart::SecondProminence).DestroyNow();
    surface.Child(StarSurfacePart::FirstProminence).DestroyNow();
}

// Has to run after DressStellarObject and SetStellarOrbit, which still fetch the scaler that is
// removed here. The light and billboard are hidden rather than destroyed.
void MakeBareCentre(Object& point) {
    point.name += " MC";
    point.Child(OrbitPointPart::Light).SetActive(false);
    point.Child(OrbitPointPart::Billboard).SetActive(false);
    point.Get<FloatingScaler>().Remove();
    while (auto* listener = point.Find<ShowAfterVisit>()) listener->Remove();
}

}  // namespace

void FloatingSpawnerSystem::CreateStellarObject(SystemComponent& sc, const StellarOrbit& path, FloatingObject& parent) {
    FloatingObject& spawned = SpawnOrbitPoint(sc.NAME, parent, path.member.radius, path.member.angle, Vec3(0));
    Object& point = spawned.Owner();
    DressStellarObject(sc, point);
    CreateChildren(sc, SetStellarOrbit(sc, path, point), spawned);
    if (IsMassCenter(sc)) return MakeBareCentre(point);
    AddLabel(point, StarLabelKind, sc.RADIUS_SOL);
}

void FloatingSpawnerSystem::DressStellarObject(const SystemComponent& sc, Object& point) {
    const Scene3Globals& globals = Scene3Globals::Instance();
    auto& scaler = point.Get<FloatingScaler>();
    // A star of one solar radius gets (1 + 1) * 100 = 200 AU. SetStellarOrbit later replaces this
    // range for a star that is not single.
    scaler.range = Length::AU((sc.RADIUS_SOL + 1) * 100);
    scaler.multiplier = 0.3;
    auto& billboard = point.Child(OrbitPointPart::Billboard).Get<Billboard>();
    billboard.sprite = globals.DefaultStarSprite;
    billboard.size = GlareWidth;
    const auto remnant = [&](const Sprite& sprite, const Template& recipe, const char* icon) -> Object& {
        billboard.sprite = sprite;
        billboard.size = RemnantWidth;
        billboard.color = Colors::White;
        CommonGlobals::ObjectTypes.emplace(sc.NAME, icon);
        return AddCloseUp(recipe, sc.NAME);
    };

    if (IsBlackHole(sc)) {
        Object& closeUp = remnant(globals.BlackHoleSprite, BlackHoleTemplate, "blackhole");
        // Child(1) is destroyed twice on purpose: once the first is gone, the next one moves into
        // its place.
        for (int standIn = 0; standIn < 2; ++standIn) closeUp.Child(1).DestroyNow();
        Instantiate(ActualBlackHole, closeUp);
    } else if (IsMagnetar(sc)) {
        remnant(globals.MagnetarSprite, MagnetarTemplate, "magnetar");
    } else if (IsPulsar(sc)) {
        remnant(globals.PulsarSprite, PulsarTemplate, "PSR");
        scaler.multiplier = 0.5;
    } else if (!IsMassCenter(sc)) {
        DressStar(sc, point);
        scaler.multiplier = 1;
        CommonGlobals::ObjectTypes.emplace(sc.NAME, "singleStar");
    }
}

// The surface is coloured for every class, and classes T and Y then throw it away for a gas giant.
// Surface and envelope are both looked up before anything is destroyed, so later removals cannot
// shift which child is meant.
void FloatingSpawnerSystem::DressStar(const SystemComponent& sc, Object& point) {
    const Scene3Globals& globals = Scene3Globals::Instance();
    auto& billboard = point.Child(OrbitPointPart::Billboard).Get<Billboard>();
    auto& light = point.Child(OrbitPointPart::Light).Get<SpaceLight>();
    Object& closeUp = AddCloseUp(StarTemplate, sc.NAME);
    Object& surface = closeUp.Child(StarPart::Surface);
    Object& envelope = closeUp.Child(StarPart::Envelope);

    const Color color = IsWhiteDwarf(sc) ? Color::Rgb(0xcfefff) : CommonGlobals::GetColor(sc.BASE1);
    billboard.color = color;
    // The eye adapts to a star's colour, so its planets show only a trace of it.
    light.color = Lerp(Colors::White, color, 0.12f);
    if (IsWhiteDwarf(sc)) {
        billboard.sprite = WhiteDwarfSprite;
    } else if (IsEnvelopedStar(sc)) {
        billboard.sprite = EnvelopedStarSprite;
        envelope.SetActive(true);
        envelope.Get<GasEnvelope>().starColors = PlainGradient(color);
    } else if (sc.BASE1 == "UKN") {
        billboard.sprite = globals.UnknownStarSprite;
    }

    if (sc.NAME != "Sun") SetPulsation(sc.PULSE, surface.Get<StarPulseAnimation>());
    surface.Get<CopyMaterial>().StellarObject(color, DrawSurfaceKind(sc));
    if (sc.OBLATENESS > 0) Flatten(closeUp, sc.OBLATENESS);
    if (sc.BASE1 == "L") {
        billboard.sprite = globals.LdwarfStarSprite;
        billboard.color = Colors::White;
        QuietenSurface(surface);
    } else if (sc.BASE1 == "T" || sc.BASE1 == "Y") {
        surface.DestroyNow();
        light.Remove();
        MakeBrownDwarf(sc, closeUp, billboard);
    }
    // The sprite doubles as the mark of an enveloped star. A class L, T or Y star has had its
    // sprite replaced above, so it loses its envelope even if one was switched on.
    if (billboard.sprite != EnvelopedStarSprite) envelope.DestroyNow();
}

// Any class but T is treated as Y, so the caller must let no other class through. A T dwarf keeps
// the brightness of the template.
void FloatingSpawnerSystem::MakeBrownDwarf(const SystemComponent& sc, Object& closeUp, Billboard& billboard) const {
    using Names = std::vector<std::string>;
    const bool methane = sc.BASE1 == "T";
    const Names maps = methane ? Names{"Brown Dwarf 1", "Jovian 5", "Cold Jovian 5", "Cold Jovian 7"}
                               : Names{"Cold Jovian 1", "Cold Jovian 2", "Cold Jovian 4", "Cold Jovian 7", "Jovian 1"};
    Object& body = Instantiate(JovianTemplate, closeUp);
    body.Child(JovianPart::Aurora).SetActive(false);
    auto& giant = body.Get<GasGiant>();
    giant.flowStrength = Random().Range(1.0f, 2.0f);
    giant.flowSpeed = Random().Range(5.0f, 10.0f);
    giant.mainTexture = Scene3Globals::GetCubemap(PickOf(maps));
    giant.color = methane ? Colors::Magenta : Color::Rgb(0x4e4eff);
    giant.ambientColor = Colors::Grey;
    if (!methane) giant.brightness = 1;
    billboard.sprite =
        methane ? Scene3Globals::Instance().TdwarfStarSprite : Scene3Globals::Instance().YdwarfStarSprite;
    billboard.color = Colors::White;
}

// Returns what the children start from. A single star stands still, hides its line and passes its
// own path on unchanged. Otherwise the child orbit comes from the record, or, where that has none,
// from this path divided by defaultDisplacement.
FloatingSpawnerSystem::StellarOrbit FloatingSpawnerSystem::SetStellarOrbit(SystemComponent& sc,
                                                                           const StellarOrbit& path, Object& point) {
    auto& orbit = point.Get<FloatingOrbit>();
    Scene3Globals::FloatingOrbits.emplace_back(orbit);
    orbit.offset = {path.member.offset, 0, 0};
    orbit.oblateness = path.isSingle ? 1 : OrbitOblateness(path.ecc);
    orbit.Place();
    Object& line = point.Child(OrbitPointPart::OrbitLine);
    line.Get<OrbitLine>().thickness = Length::AU(path.isSingle ? 0 : path.member.radius / 4.48794e12f);
    line.SetActive(!path.isSingle);
    if (path.isSingle) return {.smaxis = path.smaxis, .period = path.period, .parentSum = path.parentSum};

    Scene3Globals::OrbitTrails.emplace_back(line);
    // Adds up the axes down the tree: a pair 5 AU wide inside an orbit of 40 AU gets 45. It is
    // written before the range and the returned sum, which both read it.
    sc.PARENT_SMAXIS_AU = path.smaxis + path.parentSum;
    point.Get<FloatingScaler>().range = Length::AU(sc.PARENT_SMAXIS_AU);
    auto& motion = point.Add<RadialVelocitySine>();
    Scene3Globals::RVScripts.emplace_back(motion);
    motion.smaxis = path.smaxis;
    // Turning the sign cancels the flip that the sine makes half a turn away, so two stars on
    // opposite sides of their orbit run at the same speed.
    if (path.inverse == 1) motion.inverse = -1;
    // A shorter period gives a faster base: 50 days make -2 degrees per second. With an axis of 1
    // AU and the sine at zero, DegreesPerSecond turns that into about -5.1.
    if (path.period != 0) motion.defaultVelocity = -100 / path.period;
    return {.smaxis = sc.SMAXIS_AU != 0 ? sc.SMAXIS_AU : path.smaxis / defaultDisplacement,
            .period = sc.PERIOD_DAYS != UnknownPeriodDays ? sc.PERIOD_DAYS : path.period / defaultDisplacement,
            .parentSum = sc.PARENT_SMAXIS_AU};
}

void FloatingSpawnerSystem::CreateChildren(const SystemComponent& sc, StellarOrbit inherited, FloatingObject& point) {
    // The inner pair must fit within whatever circles it.
    if (const float outer = SmallestOuterOrbit(sc.CHILDREN); outer != 0)
        inherited.smaxis = Random().Range(0.1f, 0.9f * outer);
    inherited.ecc = sc.ECCENTRICITY;
    // About a pair Kepler's law would need its separation, which may itself be made up. A star of unknown mass counts
    // as one of the Sun's.
    const auto host = IsMassCenter(sc) ? std::nullopt : std::optional(sc.MASS_SOL);
    // Must come before the loop, which reads the children's orbits, and after the axis may have
    // been redrawn above, since that axis is passed in.
    GiveMissingOrbits(sc.CHILDREN, host, DrawChildOrbit, inherited.smaxis);
    for (const auto& child : sc.CHILDREN) {
        if (IsSubStellar(*child)) {
            CreateSubStellarObject(*child, point);
        } else {
            // A star with one companion has no second child to weigh it against, so the two count
            // as equal.
            const bool loneCompanion = sc.CHILDREN.size() == 1 && !IsMassCenter(sc);
            const auto [mass1, mass2] = loneCompanion ? std::pair{1.0f, 1.0f} : GetMasses(sc.CHILDREN);
            inherited.member = CalculateOrbit(inherited.inverse, inherited.smaxis, inherited.ecc, mass1, mass2);
            CreateStellarObject(*child, inherited, point);
        }
        // Counts every child, planets and belts too, so a star's place in CHILDREN, not its place
        // among the stars, decides the index it gets.
        ++inherited.inverse;
    }
}

}  // namespace Zentara::SectorScene::S3
