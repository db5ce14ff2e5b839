/*
 * Builds the older sector scene: a field of stars seen by an orbiting camera, with a star panel, a
 * search sheet and a sheet for moving to another sector. The controller sits on the sector object,
 * and the helpers fill in its templates, labels and fields. It signals when a sector is requested
 * and when it is built, which drives the spinner and the notice for an empty sector. The panel,
 * the sheets and the camera are joined mostly by named events. The shell comes first and the HUD
 * before the panel and the bar, since each is built into the one before.
 */
#include "core/languages/languages.h"
#include "engine/scene/events.h"
#include "engine/space/billboard.h"
#include "engine/space/screen_line.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/legacy_strings.h"
#include "legacy/view/change_pov.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/legacy/legacy_info_sheet.h"
#include "scenes/legacy/legacy_scenes.h"
#include "scenes/legacy/legacy_search_sheet.h"
#include "scenes/legacy/legacy_sky.h"
#include "scenes/legacy/legacy_texts.h"
#include "scenes/system/bodies/body_sprites.h"
#include "system/sector/scene2_globals_common.h"
#include "system/sector/sector_camera.h"

namespace Zentara::Scenes {
namespace {

using namespace GalaxyScene;
using namespace SectorScene;
using namespace SectorScene::S2OLD;

constexpr float SectorSide = SectorParsecs * Scene2OLD::UnitsPerParsec;

// The operations and the field of one axis of the sector index.
struct SectorAxis {
    const char* name;
    // The steps and the index are members of the base StarfieldSector, the input field one of
    // Scene2OLD, hence the two classes in these pointers.
    void (StarfieldSector::*plus)();
    void (StarfieldSector::*minus)();
    int StarfieldSector::*index;
    Ref<InputField> Scene2OLD::*field;
};

// AddAxis keeps references to these entries in its handlers, so the table has to outlive the call,
// as it does at namespace scope.
constexpr SectorAxis Axes[] = {
    {"X", &Scene2OLD::plusX, &Scene2OLD::minusX, &Scene2OLD::sectorX, &Scene2OLD::X},
    {"Y", &Scene2OLD::plusY, &Scene2OLD::minusY, &Scene2OLD::sectorY, &Scene2OLD::Y},
    {"Z", &Scene2OLD::plusZ, &Scene2OLD::minusZ, &Scene2OLD::sectorZ, &Scene2OLD::Z},
};

// The ring about the selected star. Its object is put far away while there is none, where it must not show either.
class SelectionRing : public Billboard {
protected:
    // Only the exact origin of its parent shows the ring: (0, 0, 0) gives alpha 1, (0, 0, 5) gives
    // 0. It is checked every late frame, so moving the object is enough to show or hide it.
    void OnLateFrame() override { color = Colors::Green.WithAlpha(Owner().localPosition == Vec3(0) ? 1 : 0); }
};

Object& AddStar(const Shell& shell, const TargetLabel& view, Object& parent) {
    Object& star = parent.AddChild("Star");
    const TextMesh& name = AddTextMesh(shell, view, star.AddChild("Name"), Dynamic());
    auto& touch = star.Add<TouchStar>();
    touch.textMesh = name.GetText();
    auto& selectable = star.AddChild("Touch").Add<Selectable>();
    selectable.onSelect.Connect(touch, &TouchStar::selectStar);
    // A selection does two things, one through TouchStar and one through changePOV, both on the
    // star itself. The Selectable sits on a child of its own.
    selectable.onSelect.Connect(star.Add<changePOV>(), &changePOV::moveScene2);
    selectable.onDeselect.Connect(touch, &TouchStar::deselectStar);
    FavourWhileSelected(name, selectable);
    return star;
}

Template Remnant(const char* picture) {
    // Keeps only the pointer, so the name must be a literal or live as long as the template. The
    // same name serves the new object and the choice of its sprite.
    return [picture](Object& parent) -> Object& {
        auto& remnant = parent.AddChild(picture).Add<Billboard>();
        remnant.sprite = NamedBodySprite(picture);
        remnant.size = 10;
        return remnant.Owner();
    };
}

void AddStarfield(const Shell& shell, const TargetLabel& view, Scene2OLD& controller) {
    Object& sector = controller.Owner();
    controller.sectorScript = sector.Add<CustomStarfield>();
    controller.sectorScript->brightness = 1.9f;
    // The template is called after this function has returned, so the shell is copied. The view is
    // held by reference and must last as long as the controller uses the template.
    controller.StarTemplate = [shell, &view](Object& parent) -> Object& { return AddStar(shell, view, parent); };
    controller.BlackHoleTemplate = Remnant("BlackHole");
    controller.NeutronStarTemplate = Remnant("Pulsar");
    controller.MagnetarTemplate = Remnant("Magnetar");

    auto& ring = sector.AddChild("CurrentObject").Add<SelectionRing>();
    ring.sprite = SymbolSprite(MapSymbol::Ring);
    ring.size = 8;
    shell.globals.CurrentObject = ring.Owner();

    auto& frame = AddArea(shell.labels, "Sector frame").Add<ScreenLine>();
    frame.Owner().SetSiblingIndex(0);
    frame.drawTransform = sector;
    frame.color = ColorOf(Role::SkyAccent).WithAlpha(0.3f);
    // Makes room for exactly one cube before MakeCube fills it in. The points are in the sector's
    // space, though the line itself lives among the labels.
    frame.points.resize(ScreenLine::PointsPerCube);
    frame.MakeCube(Vec3(0), SectorSide, 0);
}

void AddCaptions(const Shell& shell, const Hud& hud, Scene2OLD& controller) {
    controller.SectorLabel = AddValue(hud.subtitle, "SectorLabel", Shadowed(Type::Detail), Role::SkyInkMuted);
    Object& spinner = AddSpinner(hud.subtitle, 20, Role::SkyAccent).Owner();
    Object& notice = AddEmptySectorNotice(shell.hud);
    controller.onRequested.Connect([&spinner, &notice] {
        spinner.SetActive(true);
        // Takes away the notice of the previous sector, which would otherwise stand beside the
        // spinner while the next one loads.
        notice.SetActive(false);
    });
    controller.onBuilt.Connect([&spinner, &notice, &controller] {
        spinner.SetActive(false);
        // A sector counts as empty when it has no named stars to touch.
        notice.SetActive(controller.NamedStarColliders.empty());
    });
}

void AddAxis(const SectorAxis& axis, Object& neighbours, Object& fields, View& sheet, Scene2OLD& controller) {
    const std::string name = axis.name;
    Object& column = AddColumn(neighbours, name, {.spacing = Space::Small});
    for (const auto step : {axis.plus, axis.minus}) {
        Button& button = AddButton(column, Dynamic());
        button.Owner().name = (step == axis.plus ? "+" : "-") + name;
        button.Owner().Get<LayoutGroup>().EditStyle().padding = Insets::Symmetric(Space::Small, 0);
        button.onClick.Connect(controller, step);
        button.onClick.Connect(sheet, &View::Hide);
        // The captions are added plus before minus, axis by axis in the order of Axes: "+X", "-X",
        // "+Y", "-Y", "+Z", "-Z". Changing either loop changes which caption stands for which
        // step.
        controller.directions.emplace_back(CaptionOf(button));
    }

    Object& cell = AddRow(fields, name, {.spacing = Space::Small});
    AddLabel(cell, Dynamic(name), Type::Strong, Role::InkMuted);
    InputField& field = Grow(AddInputField(cell, "Sector " + name, Dynamic()));
    // Seven characters allow 9999999, or -999999 with its sign.
    field.characterLimit = 7;
    controller.*axis.field = field;
    // A tap starts a new number; leaving the field empty brings the old one back.
    const auto showIndex = [&field, &controller, &axis] { field.SetText(std::to_string(controller.*axis.index)); };
    // Each opening starts from the current index, so a number typed earlier but not used does not
    // linger. With index 12, a tap empties the field and leaving it so brings back "12", while a
    // typed 5 stays.
    sheet.onShow.Connect(showIndex);
    field.onFocusChanged.Connect([&field, showIndex](bool focused) {
        if (focused) return field.SetText("");
        if (field.GetText().empty()) showIndex();
    });
}

View& AddSectorSheet(const Shell& shell, Scene2OLD& controller) {
    const Sheet sheet = AddSheet(shell.sheets, "SectorView", "Change sector");
    AddHeading(sheet.body, "Neighbouring sectors");
    Object& neighbours = AddRow(sheet.body, "Neighbours", {.spacing = Space::Small, .equalWidths = true});
    AddHeading(sheet.body, "Any sector");
    Object& fields = AddRow(sheet.body, "Index", {.spacing = Space::Large, .equalWidths = true});
    for (const SectorAxis& axis : Axes) AddAxis(axis, neighbours, fields, sheet.view, controller);
    // Unlike the step buttons, this one does not hide the sheet itself; that is left to the events
    // bound in AddBar.
    AddButton(sheet.footer, "Go to this sector", Emphasis::Primary).onClick.Connect(controller, &Scene2OLD::Explore);
    ShowPopupOn("Show Notification OLDXYZ", "OLDXYZ");
    return sheet.view;
}

void AddBar(const Shell& shell, const Hud& hud, Scene2OLD& controller, CameraS2Common& camera) {
    View &sectors = AddSectorSheet(shell, controller), &search = AddLegacySearchSheet(shell, controller);
    auto& sectorsToggle = sectors.Owner().Add<ToggleChangeSectorS2OLD>();
    auto& searchToggle = search.Owner().Add<ToggleSearchS2OLD>();
    BindSheet(sectors, sectorsToggle, {"Hide ChangeSector", "Custom Hide ChangeSector"});
    BindSheet(search, searchToggle, {"Hide Search"});
    // The sheets share the screen in turn. Hiding the other one also turns its toggle off through
    // BindSheet, and since hiding shows nothing, the two handlers cannot chase each other.
    sectors.onShow.Connect(search, &View::Hide);
    search.onShow.Connect(sectors, &View::Hide);
    // The captured names are references to parts of the scene, so they stay valid after this
    // function returns. A plain local value captured this way would not.
    AddRoundButton(hud.bar, "Neighbours", "open_with").onClick.Connect([&] { ToggleSheet(sectors, sectorsToggle); });
    AddRoundButton(hud.bar, "Search", "search").onClick.Connect([&] { ToggleSheet(search, searchToggle); });
    AddRoundButton(hud.bar, "Overview", "zoom_out_map").onClick.Connect(camera, &CameraS2Common::ResetCameraDefault);
}

}  // namespace

void BuildLegacySectorScene(Object& root) {
    // InfoPanelTookBack is only handed over here. It looks for the panel when called, so the panel
    // may be built later in this function.
    const Shell shell = AddShell(root, LegacyOtherStrings(), InfoPanelTookBack);
    root.Add<Languages>();
    Object& sector = root.AddChild("Sector");
    sector.Add<Scene2GlobalsCommon>();
    root.Add<Scene1GlobalsCommon>().Scene1Parent = sector;

    auto& camera = root.Add<CameraS2Common>();
    FingerSelect& picker = AddOrbitingView(root, sector, camera, {.portrait = 1.4f, .landscape = 0.95f});
    // A tap that hits nothing closes the panel by the same event as its close button, and so also
    // drops the selection.
    picker.onMiss.Connect([] { RaiseEvent("HideInfoPanel"); });
    camera.ResetCameraDefault();
    OnEvent("Reset Scene").Connect([] { RaiseEvent("HideInfoPanel"); });
    OnEvent("Reset Scene").Connect(camera, &CameraS2Common::ResetCameraDefault);

    auto& controller = sector.Add<Scene2OLD>();
    controller.tipLabel = AddLegacyLoadingScreen(root, controller.loadingParent);
    AddStarfield(shell, picker, controller);
    OnEvent("Trigger Nomenclators").Connect([&controller] { controller.RedoNomenclators({}); });
    ShowPopupOn("ServerDown", "ServerDown");
    ShowPopupOn("Show Notification OfflineDB", "OfflineDB");

    // Needed before the panel and the bar: the panel hooks into the HUD's settings sheet and bar,
    // and AddBar puts its buttons there.
    const Hud hud = AddHud(shell, root.Add<ToggleSettingsS2OLD>());
    AddCaptions(shell, hud, controller);
    MakeRoomForPanel(picker, AddStarPanel(shell, hud, LegacyString::SectorTitle).Owner().Get<View>());
    AddBar(shell, hud, controller, camera);
    AddTransitionSwitch(hud.settings.sceneSection);
    FinishShell(shell);
}

}  // namespace Zentara::Scenes
