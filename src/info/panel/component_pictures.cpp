/*
 * Chooses the sprite, size and tint that stand for a body, both in a system's list and beside a
 * reference body in a comparison. Stars are pictured by their spectral data, bodies of the Solar
 * System mostly by their own names, and planets elsewhere by type and subtype. IconPicture and
 * PairFor sort the body into one of these groups and share the helpers, whose tests run from the
 * first match down, so their order decides.
 */
#include "info/panel/component_pictures.h"

#include <map>

#include "core/nomenclators/nomenclator_store.h"
#include "core/records/body_kinds.h"
#include "engine/base/strings.h"

namespace Zentara {
namespace {

constexpr const char* SolarSystem = "The Solar System";

const ComponentPicture Debris{"icon_debris", -50};
const ComponentPicture Earth{"icon_earth", -100};
const ComponentPicture Jupiter{"icon_jupiter", -100};
const ComponentPicture Sun{"Billboard4", 0, Colors::Yellow};

// Ignores case and matches part of the type, so "Dwarf planet" counts as a planet too.
bool IsPlanet(const SystemComponent& c) {
    return Contains(ToLower(c.TYPE), "planet");
}

// The body's name doubles as its sprite name. With a full size of 500, Mars is drawn at 350,
// Uranus at 400 and Saturn at 500.
ComponentPicture SolarBodyPicture(const SystemComponent& c) {
    const std::string& name = c.NAME;
    if (name == "Mercury" || name == "Venus" || name == "Earth" || name == "Mars" || c.TYPE == "Dwarf planet")
        return {name, -150};
    if (name == "Asteroid belt" || name == "Kuiper belt") return Debris;
    return {name, name == "Saturn" ? 0 : -100};
}

std::optional<std::string> GiantSprite(const SystemComponent& c) {
    // A giant can fit several tests; a hot one with a tail gets the tail's sprite because that is
    // asked first.
    if (c.TAIL) return "joviantail";
    if (IsPuffy(c)) return "puffy";
    if (IsHotGiant(c)) return "hotjovian";
    if (c.PLANETSUBTYPE == "Jupiter-like") return "icon_jovian";
    if (c.PLANETSUBTYPE == "Neptune-like") return "coldjovian";
    return std::nullopt;
}

std::string TerrestrialSprite(const SystemComponent& c) {
    static const std::map<std::string, std::string> bySubtype = {
        {"Frozen world", "frozenworld"}, {"Venusian", "venus"},         {"Lava world", "lavaworld"},
        {"Earthlike", "earthlike"},      {"Water world", "waterworld"}, {"Chthonian planet", "chthonian"}};
    // The name outranks the subtype, so a pulsar's planet never reaches the table.
    if (IsPulsarPlanetName(c.NAME)) return "pplanet";
    const auto found = bySubtype.find(c.PLANETSUBTYPE);
    return found == bySubtype.end() ? "hotbarren" : found->second;
}

// A giant of no known kind keeps the picture of the icon's template.
ComponentPicture ExoplanetPicture(const SystemComponent& c) {
    if (IsGiantPlanet(c)) {
        const auto sprite = GiantSprite(c);
        // The size changes only together with the sprite: 500 - 70 = 430 with one, and the
        // template's untouched 500 without.
        return {sprite, sprite ? -70 : 0};
    }
    return {c.PLANETTYPE == "Terrestrial" ? TerrestrialSprite(c) : "unknown", -100};
}

ComponentPicture StarPicture(const SystemComponent& c) {
    const Color spectral = NomenclatorStore::GetColor(c.BASE1);
    if (IsWhiteDwarf(c)) return {"Billboard1", 0, Color::Rgb(0x4A79FF)};
    if (IsEnvelopedStar(c)) return {"EnvelopedStar", 0, spectral};
    if (c.BASE1 == "UKN") return {"UnknownStar", 0, spectral};
    if (IsBlackHole(c)) return {"BlackHole"};
    if (c.BASE1 == "L" || c.BASE1 == "Y" || c.BASE1 == "T") return {c.BASE1 + "dwarf"};
    // Asked before the pulsar test, so a star that passes both is shown as a magnetar.
    if (IsMagnetar(c)) return {"Magnetar"};
    if (IsPulsar(c)) return {"Pulsar"};
    return {"Billboard4", 0, spectral};
}

}  // namespace

ComponentPicture IconPicture(const SystemComponent& comp, const std::string& systemName) {
    // Stars leave first, whatever their system, so the Sun in a list takes its tint from its
    // spectral class and not from the Sun constant.
    if (!IsSubStellar(comp)) return StarPicture(comp);
    if (systemName == SolarSystem) return SolarBodyPicture(comp);
    return IsPlanet(comp) ? ExoplanetPicture(comp) : Debris;
}

ComparisonPair PairFor(const SystemComponent& comp, const std::string& systemName) {
    if (IsPlanet(comp) && systemName != SolarSystem) {
        // A comparison's picture has no template to fall back on, only the body compared before.
        if (IsGiantPlanet(comp)) return {{GiantSprite(comp).value_or("unknown"), -70}, Jupiter, "Jupiter", true};
        return {ExoplanetPicture(comp), Earth, "Earth"};
    }
    if (IsPlanet(comp)) {
        if (comp.NAME == "Earth") return {Earth, Jupiter, "Jupiter"};
        // Jupiter needs its constant because its sprite here is not its plain name. The others use
        // one size, so Mars is 400 here but 350 in the list.
        return {comp.NAME == "Jupiter" ? Jupiter : ComponentPicture{comp.NAME, -100}, Earth, "Earth"};
    }
    // The two belts are set against each other; any other substellar body that is no planet is set
    // against the Asteroid belt.
    if (IsSubStellar(comp)) return {Debris, Debris, comp.NAME == "Asteroid belt" ? "Kuiper belt" : "Asteroid belt"};
    if (comp.NAME == "Sun") return {Sun, Jupiter, "Jupiter"};
    return {StarPicture(comp), Sun, "Sun"};
}

}  // namespace Zentara
