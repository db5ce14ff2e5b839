#include "scenes/system/system_scene.h"

#include <algorithm>
#include "core/languages/languages.h"
#include "engine/scene/events.h"
#include "scenes/shared/label_templates.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/system/search/search_sheet.h"
#include "scenes/system/system_parts.h"
#include "scenes/system/tour/tour.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;

// A fingertip, as a share of the screen's shorter side.
constexpr float PickRadius = 0.07f;
// A new system is flown into from this many times its distance.
constexpr float ArrivalDistance = 12;

TextTable SceneStrings() {
    TextTable table = SystemOtherStrings();
    table.emplace_back("Star map");
    return table;
}

// Higher than usual, to clear a star's glow.
Object& AddBodyName(Object& parent) {
    Object& label = AddNameLabel(parent);
    auto& name = label.Get<PinText>();
    RectOf(*name.title).SetAnchoredPosition({0, -13});
    return label;
}

// The back key takes one step out. False when there is none left to take.
bool StepBack(SystemWarpPin& pin, const Object& root) {
    const CommonGlobals& globals = CommonGlobals::Instance();
    Object &tip = *globals.PopupWindow, &welcome = *globals.TutorialStartWindow;
    const Stage stage = pin.CurrentStage();
    // Nothing under the loading panel has been seen, so the key asks to leave, as it does over the galaxy's loading.
    if (const Object* loading = root.Find("LoadingPanel"); loading && loading->IsActiveInHierarchy()) return false;
    // Backing out of the offer of the tour declines it, rather than asking over it whether to leave.
    if (welcome.IsActiveSelf()) {
        welcome.Find("Skip")->Get<Button>().Click();
    } else if (tip.IsActiveSelf()) {
        tip.SetActive(false);
    } else if (stage == Stage::Orbit) {
        Scene3Globals::Instance().WarpOutFromOrbit();
    } else if (stage == Stage::System && Scene3Globals::subSystemEntered) {
        pin.ExitSubSystemButton->Get<Button>().Click();
    } else {
        // During a flight the key is spent, so that a second press does not ask to exit.
        return IsFlight(stage);
    }
    return true;
}

// The camera comes in from afar to the distance at which the builder has set it to rest.
void FlyIn(DistanceKeeper& zoom) {
    const float distance = zoom.distance;
    zoom.distance = distance * ArrivalDistance;
    zoom.Settle();
    zoom.distance = distance;
}

void BindController(const SystemParts& parts) {
    Scene3& controller = parts.controller;
    const LoadingScreen loading = AddLoadingScreen(parts.shell.root);
    controller.loadingParent = loading.panel;
    controller.slider = loading.bar;
    controller.tipText = loading.tip;
    controller.SystemSpawner = parts.space.systemBuilder;
    controller.SectorSpawner = parts.space.sectorBuilder;
    controller.ZoomDistance = parts.pin.Scene3MaintainDistance;

    controller.onOpening.Connect(parts.space.sectorBuilder, &FloatingSpawnerSector::Leave);
    controller.onOpening.Connect(parts.pin, &SystemWarpPin::AwaitSystem);
    controller.onOpened.Connect([&controller] { FlyIn(*controller.ZoomDistance); });
    controller.onOpened.Connect(parts.pin, &SystemWarpPin::SystemBuilt);
    OnEvent("Trigger GetSystemInfo").Connect(controller, &Scene3::TriggerGetSystemInfo);
    OnEvent("FinishLoading").Connect(controller, &Scene3::LoadingFinished);
    OnEvent("Trigger Nomenclators").Connect([&controller] { controller.RedoNomenclators({}); });
    ShowPopupOn("ServerDown", "ServerDown");
}

SystemParts AddParts(Object& root) {
    auto& pin = root.AddChild("Picker").Add<SystemWarpPin>();
    pin.pickDistance = PickRadius;
    const Shell shell = AddShell(root, SceneStrings(), [&pin, &root] { return StepBack(pin, root); });
    pin.onStage.Connect([&crowd = shell.crowd](Stage stage) { crowd.spacing = stage == Stage::Sector ? 0.02f : 0; });
    shell.globals.TipStrings = DiscoveryTips();
    shell.globals.TextAboveTemplate = AddBodyName;
    // The title stays legible over whatever body passes beneath it; the controls stand on discs and panels of their
    // own, and a shade under them would cost every frame a good share of the screen.
    AddEdgeShades(shell, false);
    root.Add<Languages>();
    auto& globals = root.Add<Scene3Globals>();
    globals.PinHolder = shell.pinHolder;

    const Hud hud = AddHud(shell, root.Add<ToggleSettings>());
    const SystemSpace space = AddSystemSpace(root, pin);
    return {shell, hud, space, globals, space.systemView.Add<Scene3>(), pin, AddPinCard(shell, hud, pin)};
}

}  // namespace

void ShowDuring(SystemWarpPin& pin, Object& object, std::vector<Stage> stages) {
    const auto show = [&object, stages](Stage stage) { object.SetActive(std::ranges::count(stages, stage) > 0); };
    show(pin.CurrentStage());
    pin.onStage.Connect(object, show);
}

void BuildSystemScene(Object& root) {
    const SystemParts parts = AddParts(root);
    BindController(parts);
    const SystemButtons buttons = AddSystemButtons(parts);
    const SystemInfo info = AddSystemInfo(parts, buttons);
    const SearchSheet search = AddSearch(parts, buttons, info.panel);
    AddTimeControl(parts);
    AddSectorControls(parts);
    AddSectorFrame(parts);
    AddOverlays(parts);
    AddStartSceneChooser(parts.hud.settings.sceneSection, parts.shell.globals);
    AddTour({parts, buttons, info.sheet, search});
    AddSolarSystemName(parts, info.sheet.sheet.title);
    FinishShell(parts.shell);
}

}  // namespace Zentara::SectorScene::S3
