/*
 * Puts together the legacy galaxy scene: shell, popup, orbiting camera, galaxy, controller and
 * controls. The parts seldom call each other; buttons, sheets and the camera meet through named
 * events, so one "ResetCamera" serves the button, the flight and the galaxy's own way home.
 * BuildLegacyGalaxyScene fixes the order, since the galaxy needs the shared globals and the
 * picker, and the buttons need the bar.
 */
#include "core/shell/social.h"
#include "engine/scene/events.h"
#include "galaxy/picking/camera_s1_common.h"
#include "legacy/galaxy/regions_grid_adapter.h"
#include "legacy/galaxy/scene1_old.h"
#include "legacy/legacy_strings.h"
#include "legacy/transition/go_to_transition_old.h"
#include "scenes/galaxy/galaxy_sheets.h"
#include "scenes/galaxy/galaxy_space.h"
#include "scenes/galaxy/map_sprites.h"
#include "scenes/legacy/legacy_galaxy_space.h"
#include "scenes/legacy/legacy_info_sheet.h"
#include "scenes/legacy/legacy_scenes.h"
#include "scenes/legacy/legacy_texts.h"

namespace Zentara::Scenes {
namespace {

using namespace GalaxyScene;
using namespace GalaxyScene::S1OLD;

// The back key closes the popup or the info panel. False when neither is open.
bool StepBack() {
    // The popup comes before the info panel, so one press closes one thing. The pointer is
    // followed unchecked, which requires AddNewAppPopup to have run before the first press.
    Object& popup = *Scene1GlobalsOLD::Instance().NewAppPopup;
    if (!popup.IsActiveSelf()) return InfoPanelTookBack();
    popup.SetActive(false);
    return true;
}

void AddNewAppPopup(const Shell& shell, Scene1GlobalsOLD& globals) {
    Object& popup = AddArea(*shell.hints.Parent(), "NewAppPopup");
    SetGround(popup, Role::Scrim, 0);
    const MessageCard card =
        AddMessageCard(popup, "Card",
                       {"rocket_launch",
                        "There is a newer Zentara",
                        "Fly into star systems, visit their planets and see nebulae in three dimensions.",
                        {"Take a look", "Not now"}});
    Button& never = AddButton(card.root, "Do not show this again", Emphasis::Quiet);
    never.onClick.Connect(globals, &Scene1GlobalsOLD::SaveNewAppPopupPreference);
    // Child 0 is taken to be "Take a look", so the order of the labels above matters.
    card.buttons.Child(0).Get<Button>().onClick.Connect(popup.Add<Social>(), &Social::clickZentaraVantorButton);
    // This is a second handler on each button, beside those connected above, so whichever is
    // pressed also closes the popup. It has to come after the last button is added.
    for (Button* button : popup.FindAll<Button>()) button->onClick.Connect([&popup] { popup.SetActive(false); });
    popup.SetActive(false);
    globals.NewAppPopup = popup;
}

void AddRegions(const Shell& shell, const Hud& hud, Scene1OLD& controller) {
    const Sheet sheet =
        AddSheet(shell.sheets, "RegionsView", "Regions of the galaxy", {.height = 0.78f, .fitContent = false});
    auto& grid = AddGrid<S1OLD::Grids::RegionsGridAdapter>(sheet.body, "Grid", TileCells, S1::AddStructureCell);
    grid.illustrate = Illustration;
    controller.onOpened.Connect(grid, &S1OLD::Grids::RegionsGridAdapter::Reload);
    // The cells take their translations from the names on the sky, among which this one is missing.
    AddLabel(sheet.body, KnownName::MilkyWay).Owner().SetActive(false);
    // Besides the reload when the controller opens, the cells are filled again whenever the sheet
    // shows.
    sheet.view.onShow.Connect(grid, &RecyclingGrid::RefillCells);

    auto& toggle = sheet.view.Owner().Add<ToggleGalacticRegionsOLD>();
    BindSheet(sheet.view, toggle, {"HideGalacticRegions"});
    // The bar's button only raises the event, so that other code can open or close the sheet in
    // the same way.
    OnEvent("ToggleGalacticRegions").Connect([&view = sheet.view, &toggle] { ToggleSheet(view, toggle); });
    AddRoundButton(hud.bar, "Regions", "grid_view").onClick.Connect([] { RaiseEvent("ToggleGalacticRegions"); });
}

void AddWayToSector(const Shell& shell, const Hud& hud, CameraS1Common& camera) {
    Button& button = AddRoundButton(hud.bar, "Near the Sun", "wb_sunny");
    button.onClick.Connect(button.Owner().Add<GoToTransitionOLD>(), &GoToTransitionOLD::ToggleFirst);
    // It takes every touch during the flight.
    Object& shield = AddArea(*shell.hints.Parent(), "Shield");
    SetGround(shield, Role::None, 0);
    shield.SetActive(false);
    OnEvent("Go To Orion Arm").Connect([&shield, &camera] {
        // The shield goes up first, so no touch can disturb the steps that follow.
        shield.SetActive(true);
        RaiseEvent("HideGalacticRegions");
        // This resets more than the camera: AddLegacyGalaxy has tied the galaxy's own move to the
        // same event, so the flight does not set out from a satellite.
        RaiseEvent("ResetCamera");
        // The flight ends at the yaw 0, and would unwind every whole turn on its way.
        camera.cameraScript->yaw = CameraS1Common::DefaultYaw;
        camera.cameraScript->Settle();
        camera.GoToOrionArm();
    });
}

}  // namespace

void BuildLegacyGalaxyScene(Object& root) {
    const Shell shell = AddShell(root, LegacyOtherStrings(), StepBack);
    AddEdgeShades(shell);
    root.Add<LanguagesS1OLD>();
    auto& common = root.Add<Scene1GlobalsCommon>();
    // The atlases must be in place before AddLegacyGalaxy, which takes the pictures of the
    // satellites' gas from them.
    S1::SetGalacticAtlases(common);
    AddNewAppPopup(shell, root.Add<Scene1GlobalsOLD>());

    Object& galaxyRoot = root.AddChild("Galaxy");
    common.Scene1Parent = galaxyRoot;
    auto& camera = root.Add<CameraS1Common>();
    // The picker serves twice: it selects what is tapped, and it is the view for which the
    // galaxy's labels are made.
    FingerSelect& picker = AddOrbitingView(root, galaxyRoot, camera, {.portrait = 1.05f, .landscape = 0.6f});
    camera.ResetCameraDefault();
    OnEvent("ResetCamera").Connect(camera, &CameraS1Common::ResetCameraDefault);
    AddLegacyGalaxy(shell, picker, galaxyRoot);

    auto& controller = galaxyRoot.Add<Scene1OLD>();
    controller.tipLabel = AddLegacyLoadingScreen(root, controller.loadingParent);
    // A tap on empty sky has two effects, on the selection here and on the panel in the next line.
    picker.onMiss.Connect(controller, &Scene1OLD::DeselectAll);
    picker.onMiss.Connect([] { RaiseEvent("HideInfoPanel"); });
    OnEvent("Trigger Nomenclators").Connect([&controller] { controller.RedoNomenclators({}); });
    ShowPopupOn("ServerDown", "ServerDown");

    const Hud hud = AddHud(shell, root.Add<ToggleSettingsS1OLD>());
    AddLabel(hud.subtitle, "Drag to turn, pinch to zoom, tap to pick", Shadowed(Type::Detail), Role::SkyInkMuted);
    OnEvent("GoTo InfoPanel").Connect([] {
        // With nothing found the event passes without effect, and the current object keeps its
        // name.
        if (Scene1GlobalsCommon::foundObj)
            SetCurrentObject(Translated(Languages::StoredPairs(), DisplayName(*Scene1GlobalsCommon::foundObj)));
    });
    // The view makes way for the structure panel, so the picker has to exist by now.
    MakeRoomForPanel(picker, AddStructurePanel(shell, hud, LegacyString::GalaxyTitle).Owner().Get<View>());
    hud.bar.Get<LayoutGroup>().EditStyle().spacing = Space::Medium;
    // The bar gets its buttons in the order of these calls: Regions, Near the Sun, Reset view.
    AddRegions(shell, hud, controller);
    AddWayToSector(shell, hud, camera);
    AddRoundButton(hud.bar, "Reset view", "center_focus_strong").onClick.Connect([] { RaiseEvent("ResetCamera"); });
    S1::AddLanguagePicker(shell, hud.settings.sceneSection);
    AddTransitionSwitch(hud.settings.sceneSection);
    FinishShell(shell);
}

}  // namespace Zentara::Scenes
