/*
 * Builds the Orion map: a symbol and a label for each record that is neither a satellite nor at
 * the origin, then a yellow marker for the Solar System. Positions are taken relative to
 * displacement, so the structure centred on comes out in the middle. Reset precedes the first
 * spawn and Finish follows the last.
 */
#include "galaxy/spawners/floating_spawner_orion_map.h"

#include "engine/space/billboard.h"
#include "engine/space/floating_scaler.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

constexpr Vec3 BesideOrigin{0.01f, 0, 0};  // parsecs
constexpr float FirstImportance = 10;

}  // namespace

void FloatingSpawnerOrionMap::CreateStructure() {
    Reset(Structures, Scene1Globals::OrionPins);
    for (const StructureRef& record : Scene1GlobalsCommon::GalacticTree) {
        // A record at the origin is left out because AddSolarSystem puts its own marker there.
        if (!SamePosition(record->POSITION, Vec3(0)) && record->TYPE != StructureType::Satellite) AddStructure(record);
    }
    AddSolarSystem();
    Finish(SpawnUnitsPerParsec);
}

void FloatingSpawnerOrionMap::AddStructure(const StructureRef& record) {
    const bool isCurrent = SamePosition(record->POSITION, displacement);
    Object& object =
        Spawn((isCurrent ? BesideOrigin : record->POSITION - displacement) * SpawnUnitsPerParsec, record->NAME, record);
    Scene1Globals::OrionPins.push_back(
        AddLabel(object, !isCurrent, Colors::White, isCurrent ? FirstImportance : LabelImportance(record)));
    auto& scaler = object.Get<FloatingScaler>();
    scaler.multiplier = 1;
    // A structure 400 parsecs away gets a range of 400 metres.
    scaler.range = Length::Metres(record->DISTANCE_PC);

    auto& symbol = object.Child(0).Get<Billboard>();
    // The well-known ones stand out of the crowd.
    symbol.size = Lerp(0.6f, 1.7f, LabelImportance(record) / 4);
    Sprite& sprite = symbol.sprite;
    // Types other than the two kinds of cluster keep this icon and get a random nebula sprite.
    const char* icon = PinIcon::Nebula;
    if (record->TYPE == StructureType::OpenCluster) {
        sprite = OpenClusterSprite;
        icon = PinIcon::OpenCluster;
    } else if (record->TYPE == StructureType::GlobularCluster) {
        sprite = GlobularClusterSprite;
        icon = PinIcon::GlobularCluster;
    } else {
        sprite = NebulaSprites.at(Random().Range(0, 3));
    }
    CommonGlobals::ObjectTypes.emplace(record->NAME, icon);
    Structures.push_back(object);
}

void FloatingSpawnerOrionMap::AddSolarSystem() {
    Object& marker = Spawn((BesideOrigin - displacement) * SpawnUnitsPerParsec, KnownName::SolarSystem, nullptr);
    Scene1Globals::OrionPins.push_back(AddLabel(marker, false, Colors::Yellow, FirstImportance));
    auto& scaler = marker.Get<FloatingScaler>();
    scaler.range = Length::Metres(1000);
    // Set only when the map is centred on the Sun; otherwise the template's multiplier stays.
    if (SamePosition(displacement, Vec3(0))) scaler.multiplier = 1;
    marker.Child(0).Get<Billboard>().color = Colors::Yellow;
    CommonGlobals::ObjectTypes.emplace(KnownName::SolarSystem, PinIcon::Star);
    Structures.push_back(marker);
}

}  // namespace Zentara::GalaxyScene::S1
