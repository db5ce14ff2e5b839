/*
 * Builds the galaxy view about the current displacement. Satellites are spawned, each with a label
 * and two shaped starfields, while a region's record is handed to the part of the Milky Way that
 * bears its name. Reset comes before the first spawn and Finish after the last, and the lists of
 * satellites and pins are filled between them.
 */
#include "galaxy/spawners/floating_spawner_galaxy.h"

#include "galaxy/picking/touch_highlights.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

constexpr Vec3 BesideOrigin{0.000001f, 0, 0};

// The divider is a factor: at 0.5, 160 stars become 80. Any fraction is cut off.
int ForThisDevice(int starCount) {
    return static_cast<int>(static_cast<float>(starCount) * CommonGlobals::deviceMemoryDivider);
}

// The close-up's starfields in small.
void ApplyPicture(const ImgInfo& picture, EllipticalStarfield& stars, NebulaStarfield& nebula) {
    nebula.starCount = ForThisDevice(160);
    nebula.samples = picture.NI_SAMPLES;
    // The picture's values are shrunk for the small view: a size of 18 becomes 2, and a star
    // radius of 2 becomes 0.5.
    nebula.size = picture.NI_SIZE / 9.0f;
    nebula.horizontalBrightness = 0.2f;
    nebula.horizontalPower = 80;
    nebula.starRadiusMin = picture.NI_RADMIN * 0.25f;
    nebula.starRadiusMax = picture.NI_RADMAX * 0.25f;
    stars.bias = picture.EI_BIAS;
    stars.starRadiusBias = 1;
    stars.starCount = picture.EI_STARCOUNT / 3;
    stars.symmetry = 0.2f;
}

void ApplyRandomLook(EllipticalStarfield& stars) {
    stars.symmetry = Random().Range(0.0f, 0.5f);
    stars.starCount = Random().Range(ForThisDevice(80), ForThisDevice(120));
    stars.bias = Random().Range(1.0f, 4.0f);
    stars.starRadiusBias = Random().Range(0.0f, 3.0f);
}

void ShapeSatellite(Object& cloud, const GalacticObject& record, const AtlasList& atlases) {
    auto& stars = cloud.Get<EllipticalStarfield>();
    auto& nebula = cloud.Get<NebulaStarfield>();
    bool hasPicture = false;
    for (const auto& picture : record.IMG) {
        // The loop doesn't stop at a match, so the last picture with nebula stars sets the look.
        if (picture->NI_STARCOUNT < 1) continue;
        nebula.sourceTexture = Scene1GlobalsCommon::GetMainSprite(record.IMG, atlases);
        ApplyPicture(*picture, stars, nebula);
        hasPicture = true;
    }
    // Follows the loop because ApplyPicture sets the symmetry to 0.2, which a dSph with a picture
    // must not keep.
    if (record.GALAXYTYPE == "dSph") stars.symmetry = 1;
    if (IsDwarfElliptical(record))
        cloud.localScale = {1, 1, Scene1Globals::GetScale(record, CommonGlobals::GalaxyTypes)};
    // A diameter of 2000 gives a radius of 5. Without a diameter the template's radius stays.
    if (record.DIAMETER > 0) stars.radius = record.DIAMETER / 1000 + 3;
    if (!hasPicture) ApplyRandomLook(stars);

    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random().Range(-90, 90));
    cloud.SetRotation(Euler(angles));
    // Marked only after the last change to either field, so that a rebuild takes in all the values
    // set above.
    stars.MarkDirty();
    nebula.MarkDirty();
}

void BindRegion(const StructureRef& record) {
    const Object& milkyWay = GalaxyRoot().Child(GalaxyChild::MilkyWay);
    for (const Object* part : milkyWay.Children()) {
        // Parts with another name, or without the component, are passed over, so a region that
        // matches no part changes nothing.
        TouchSpiralCommon* touch = part->name == record->NAME ? part->FindInChildren<TouchSpiralCommon>() : nullptr;
        if (touch) touch->SetGalacticObject(record);
    }
}

}  // namespace

void FloatingSpawnerGalaxy::CreateSatelliteGalaxies() {
    Reset(SatelliteGalaxies, Scene1Globals::Scene1Pins);
    // A refresh also rebuilds this view behind the map, whose objects' positions count from the Sun.
    if (Scene1Globals::is2DMap) displacement = Vec3(0);
    // The Milky Way shifts against the displacement, as the satellites do: a displacement of 20000
    // along x moves it by -2 times unitScale.
    MilkyWay->localPosition = -displacement / ParsecsPerSpawnUnit * unitScale;
    const AtlasList atlases = Scene1GlobalsCommon::GetAtlas(StructureType::Satellite, {"RW"});
    for (const StructureRef& record : Scene1GlobalsCommon::GalacticTree) {
        if (!IsInGalaxyView(*record)) continue;
        CommonGlobals::ObjectTypes.emplace(record->NAME, PinIcon::Galaxy);
        if (record->TYPE == StructureType::Region) {
            BindRegion(record);
        } else {
            AddSatellite(record, atlases);
        }
    }
    Finish(1 / ParsecsPerSpawnUnit);
}

void FloatingSpawnerGalaxy::AddSatellite(const StructureRef& record, const AtlasList& atlases) {
    const bool isCurrent = SamePosition(record->POSITION, displacement);
    // The satellite at the centre gets a tiny offset instead of exactly zero, and 10 more
    // importance for its label below.
    const Vec3 position = isCurrent ? BesideOrigin : (record->POSITION - displacement) / ParsecsPerSpawnUnit;
    Object& satellite = Spawn(position, record->NAME, record);
    ShapeSatellite(satellite.Child(0), *record, atlases);
    Scene1Globals::Scene1Pins.push_back(
        AddLabel(satellite, false, Colors::White, LabelImportance(record) + (isCurrent ? 10 : 0)));
    SatelliteGalaxies.push_back(satellite);
}

}  // namespace Zentara::GalaxyScene::S1
