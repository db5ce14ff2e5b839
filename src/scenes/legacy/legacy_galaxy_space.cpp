/*
 * Fills the legacy scene with the Milky Way and its satellites, and makes them selectable.
 * AddLegacyGalaxy first scales and turns the root so that the Sun falls on a fixed point, then
 * adds the galaxy with its landmark targets, the Sun's mark and the way home, and last the
 * satellites from the packed records. The old code finds many parts by child index, so the order
 * in which children are added is part of the design. DiskNames holds the names that show only in a
 * near view.
 */
#include "scenes/legacy/legacy_galaxy_space.h"

#include "core/globals/packed_data.h"
#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/galaxy/scene1_old.h"
#include "legacy/view/change_pov.h"
#include "scenes/galaxy/landmarks.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/galaxy/milky_way.h"

namespace Zentara::Scenes {
namespace {

using namespace GalaxyScene;

// Where the flight to the Orion arm ends: the galaxy is turned and scaled to put the Sun there.
constexpr Vec3 SunInScene{11, 0, -20};
// A satellite is drawn at least this wide, in the galaxy's units.
constexpr float LeastSatelliteRadius = 7;
constexpr float CloseSatelliteParsecs = 22000;  // from the Galactic Center

// Shows the names on the disk only while the galaxy is large enough on screen to tell its parts apart.
class DiskNames : public Component {
public:
    // Must be set before the first frame, as OnFrame reads it unchecked.
    Ref<Camera> camera;
    std::vector<Ref<TextMesh>> names;

    void Add(TextMesh& name, float importance) {
        S1::PutOnPill(name.GetText());
        name.label->importance = importance;
        names.emplace_back(name);
    }

protected:
    void OnFrame() override {
        // Both sides are in pixels: on a screen 1080 wide at its shorter side, the names appear
        // once the focal length passes 5940.
        const bool legible = camera->FocalLength() > LeastFocalLength * Screen().ShorterSide();
        for (const Ref<TextMesh>& name : names) name->SetEnabled(legible);
    }

private:
    static constexpr float LeastFocalLength = 5.5f;  // shorter screen sides
};

void MakeSelectable(TouchSpiralCommon& touch) {
    // Other code reaches the target by this index, MarkSun among it, so this has to run before the
    // Sun is added.
    touch.Owner().SetSiblingIndex(S1OLD::HighlightChild::Region);
    auto& selectable = touch.Owner().Add<Selectable>();
    selectable.onSelect.Connect(touch, [&touch] { S1::HighlightLandmark(&touch.Owner()); });
    selectable.onSelect.Connect(touch, &TouchObjectCommon::SendGM);
    selectable.onDeselect.Connect([] { S1::HighlightLandmark(nullptr); });
}

TextMesh& MarkSun(const Shell& shell, const TargetLabel& view, Object& milkyWay) {
    constexpr Color Gold = Color::Rgb(0xFFD24A);
    Object& sun = milkyWay.Find(KnownName::OrionArm)->Child(S1OLD::HighlightChild::Region).AddChild("Sun");
    // The position is in the galaxy's units from its centre, which holds only while the arm and
    // its target are themselves unmoved and unturned.
    sun.localPosition = SunInGalaxy;
    for (const MapSymbol symbol : {MapSymbol::Sun, MapSymbol::Ring}) {
        auto& part = sun.Add<Billboard>();
        part.sprite = SymbolSprite(symbol);
        part.color = Gold;
        part.size = 4.5f;
        part.queue = RenderQueue::Markers;
    }
    TextMesh& name = AddTextMesh(shell, view, sun, "You are here");
    name.GetText().color = Gold;
    return name;
}

// The galaxy's last child, which leads back to it from a satellite.
void AddWayHome(const Shell& shell, const TargetLabel& view, Object& milkyWay) {
    Object& name = milkyWay.AddChild("Name");
    const TextMesh& text = AddTextMesh(shell, view, name, KnownName::MilkyWayTitle);
    S1::PutOnPill(text.GetText());
    text.label->importance = 10;
    text.label->Owner().SetActive(false);
    name.SetActive(false);
    auto& selectable = name.Add<Selectable>();
    selectable.onSelect.Connect(selectable, [&selectable] {
        RaiseEvent("HideInfoPanel");
        RaiseEvent("ResetCamera");
        // Letting go at once leaves the name ready to be picked again.
        selectable.Deselect();
    });
}

void AddSatelliteLook(Object& satellite, const GalacticObject& record, TouchEllipticalCommon& touch) {
    // Diameters are in parsecs: 6000 gives a radius of 10 units, while anything below 4200 is
    // raised to 7.
    const float radius = std::max(LeastSatelliteRadius, record.DIAMETER / 2 / ParsecsPerGalaxyUnit);
    auto& stars = satellite.Child(0).Add<EllipticalStarfield>();
    // The sibling index differs from satellite to satellite, so no two share a seed.
    stars.seed = satellite.SiblingIndex();
    stars.radius = radius;
    stars.symmetry = 0.7f;
    stars.starCount = 260;
    stars.starColors = {{{0, Color::Rgb(0xFFDDB0)}, {1, Color::Rgb(0xC4DAFF)}}};
    stars.haze = 0.5f;
    stars.brightness = 1.6f;
    touch.ellipticalScript = stars;

    auto& cloud = satellite.Child(1).Add<NebulaStarfield>();
    // The cloud is handed over before the return below, so a satellite without gas still has one,
    // only with no picture.
    touch.nebulaScript = cloud;
    // Only the Magellanic Clouds have gas enough to show.
    if (record.IMG.empty() || !record.GALAXYTYPE.starts_with("SB")) return;
    cloud.sourceTexture =
        Scene1GlobalsCommon::GetSprite(*record.IMG[0], Scene1GlobalsCommon::Instance().GalacticAtlases);
    // The gas lies as a flat slab across the full width of the stars: for a radius of 7 it is 14
    // by 3.5 by 14 units.
    cloud.size = Vec3(2, 0.5f, 2) * radius;
    cloud.starCount = 300;
    cloud.starRadiusMin = 0.06f * radius;
    cloud.starRadiusMax = 0.14f * radius;
}

TextMesh& AddSatellite(const Shell& shell, const TargetLabel& view, Object& galaxyRoot, const GalacticObject& record) {
    Object& satellite = galaxyRoot.AddChild(record.NAME);
    satellite.localPosition = record.POSITION / ParsecsPerGalaxyUnit;
    // The order counts, since AddSatelliteLook takes the stars as child 0 and the gas as child 1.
    for (const char* part : {"Stars", "Gas", "Touch"}) satellite.AddChild(part);
    auto& touch = satellite.Child(S1OLD::HighlightChild::Satellite).Add<TouchEllipticalCommon>();
    AddSatelliteLook(satellite, record, touch);
    TextMesh& name = AddTextMesh(shell, view, touch.Owner(), Caption(record.NAME));
    // Importance grows with size up to a limit: 5000 parsecs give 2.5, and 8000 or more give 4,
    // well below the Sun's 9.
    name.label->importance = std::min(record.DIAMETER / 2000, 4.0f);
    S1::PutOnPill(name.GetText());
    touch.textMesh = name.GetText();

    auto& selectable = touch.Owner().Add<Selectable>();
    selectable.onSelect.Connect(touch, &TouchEllipticalCommon::selectEllipticalStructure);
    selectable.onSelect.Connect(satellite.Add<changePOV>(), &changePOV::moveScene1);
    selectable.onSelect.Connect(touch, &TouchObjectCommon::SendGM);
    selectable.onDeselect.Connect(touch, &TouchEllipticalCommon::deselecEllipticalStructure);
    FavourWhileSelected(name, selectable);
    return name;
}

}  // namespace

void AddLegacyGalaxy(const Shell& shell, const TargetLabel& view, Object& galaxyRoot) {
    // The Sun lies about 27.3 units from the centre and must lie about 22.8 away in the scene, so
    // the scale is about 0.84. The rotation in the next line then brings it into the right
    // direction.
    galaxyRoot.localScale = Vec3(glm::length(SunInScene) / glm::length(SunInGalaxy));
    galaxyRoot.localRotation = LookRotation(SunInScene) * Inverse(LookRotation(SunInGalaxy));

    Object& milkyWay = galaxyRoot.AddChild(KnownName::MilkyWay);
    AddMilkyWay(milkyWay);
    Scene1GlobalsCommon& common = Scene1GlobalsCommon::Instance();
    auto& names = milkyWay.Add<DiskNames>();
    names.camera = view.worldCamera;
    S1::AddLandmarkTargets(milkyWay, common, [&](Object& target, float importance) {
        names.Add(AddTextMesh(shell, view, target, target.name), importance);
    });
    for (const auto& touch : common.SelectableMW) MakeSelectable(*touch);
    names.Add(MarkSun(shell, view, milkyWay), 9);
    // Children added to the Milky Way after this would take the last place from the way home.
    AddWayHome(shell, view, milkyWay);
    OnEvent("ResetCamera").Connect(milkyWay.Add<changePOV>(), &changePOV::moveScene1);

    // The scene has its satellites before any record arrives, so it takes their places from the packed file.
    const auto packed = LoadPacked<RecordList<GalacticObject>>(S1OLD::PackedStructures, "SavedObjects");
    // If the file can't be loaded the list is empty, and the galaxy stands without satellites.
    for (const StructureRef& record : packed.value_or(RecordList<GalacticObject>())) {
        const bool ultraFaint = record->GALAXYTYPE == "UFD";
        if (record->TYPE != StructureType::Satellite || ultraFaint) continue;
        TextMesh& name = AddSatellite(shell, view, galaxyRoot, *record);
        // From afar its name would seem to be the Milky Way's.
        if (glm::length(record->POSITION) < CloseSatelliteParsecs) names.names.emplace_back(name);
    }
}

}  // namespace Zentara::Scenes
