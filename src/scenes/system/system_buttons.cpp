/*
 * Creates the round buttons of the bar and the action buttons of the pin's card, then connects
 * their clicks to the pin, the controller and the sector builder. AddSystemButtons makes the
 * buttons first, because the Bind functions store their owners in the pin, the controller, the
 * sector builder and the globals. Stage changes arrive through pin.onStage, which switches the
 * bar's slots, the pin holder and the bar itself. The lambdas keep copies of SystemParts, so what
 * it refers to has to outlive the connections.
 */
#include "core/globals/scene_names.h"
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;

void ShowSectorTitle() {
    CommonGlobals::Instance().TitleText->SetText(CommonGlobals::Other(SectorTitle));
}

void ShowSector(const SystemParts& parts) {
    // A refusal ends the click here, before the title, the background or the cameras are touched.
    if (!parts.pin.LeaveForSector()) return;
    parts.controller.ResetBackToSystemName();
    parts.space.systemBuilder.SceneBackground->SetActive(false);
    parts.space.sectorCamera.ResetCameraForPlanets();
    parts.space.sectorFlight.Emerge();
    parts.space.sectorBuilder.ResetScene();
    parts.space.sectorBuilder.GoToSector();
    ShowSectorTitle();
}

// The sector is rebuilt round the picked system, which stays picked.
void CentreOnPickedSystem(const SystemParts& parts) {
    // Travelling is refused too, so a click in the middle of a flight does not move the sector.
    if (parts.pin.CurrentStage() != Stage::Sector) return;
    FloatingSpawnerSector& sector = parts.space.sectorBuilder;
    sector.CancelMove();

    sector.CheckSector();

    // The pick is found again by the name in the info panel, after CheckSector has run. If no
    // object of that name is found, nothing new is selected.
    if (Object* centre = parts.space.sectorView.Find(parts.shell.globals.InfoPanelCurrentObject->GetText()))
        parts.pin.Select(centre->Get<FloatingTarget>());
}

void Deselect(const SystemParts& parts) {
    // Closing the card has no effect during a flight, so the pin keeps the target it is flying to.
    if (IsFlight(parts.pin.CurrentStage())) return;
    parts.pin.ResetTargetNoDelay();
    // The title returns to the name of the view: the sector's caption in Stage::Sector, the
    // system's name in the others.
    parts.pin.CurrentStage() == Stage::Sector ? ShowSectorTitle() : parts.controller.ResetBackToSystemName();
}

// The pin shows one of these at a time, in one place.
Button& AddWayOut(Object& slot, const char* caption, std::string_view icon) {
    Button& button = AddRoundButton(slot, caption, icon);
    // The three ways out share one slot, so each starts hidden until the pin switches one on.
    button.Owner().SetActive(false);
    return button;
}

// The ways out and Info keep their places in the bar while the pin hides them for a moment, as in a visit, so that no
// other button moves when they come back. The sector has buttons of its own.
struct BarSlots {
    Object& wayOut;
    Object& info;
};

BarSlots AddBarSlots(const SystemParts& parts) {
    const BarSlots slots{AddRoundButtonSlot(parts.hud.bar, "Way out"), AddRoundButtonSlot(parts.hud.bar, "Info slot")};
    // The copy of slots holds references to the two objects, so it stays usable after this
    // function returns. Travelling counts with Sector: the slots stay off until some other stage
    // is reported.
    parts.pin.onStage.Connect([slots](Stage stage) {
        const bool inSector = stage == Stage::Sector || stage == Stage::Travelling;
        for (Object* slot : {&slots.wayOut, &slots.info}) slot->SetActive(!inSector);
    });
    return slots;
}

void BindCard(const SystemParts& parts, const SystemButtons& buttons) {
    SystemWarpPin& pin = parts.pin;
    pin.ObjectIcon = parts.card.icon.Owner();
    pin.cfr = parts.card.card.Add<ContentFitterRefresh>();
    pin.PinHeader = parts.card.summary;
    pin.TopInfo = SetGround(parts.card.summary, Role::None, FullyRound);
    pin.TopInfo->color = Color::Rgb(0x232c40, 0);
    pin.VisitS3Button = buttons.visitBody.Owner();
    pin.CenterSystem = buttons.centreBody.Owner();
    parts.card.close.onClick.Connect([parts] { Deselect(parts); });
    // Forwarding the click to the bar's button means that whatever is connected there, such as
    // opening the sheet, also happens from the card.
    AddIconButton(parts.card.actions, "About this", "info_outline", Emphasis::Glass)
        .onClick.Connect(buttons.info, &Button::Click);

    buttons.visitBody.onClick.Connect(pin, &SystemWarpPin::ResetCurrentTarget);
    buttons.visitBody.onClick.Connect(pin, &SystemWarpPin::ClickWarp);
    buttons.centreBody.onClick.Connect(pin, &SystemWarpPin::CloneWarp);

    // These two are switched here by stage, whereas the pair for bodies is handed to the pin
    // through VisitS3Button and CenterSystem.
    for (Button* button : {&buttons.visitSystem, &buttons.centreSystem})
        ShowDuring(pin, button->Owner(), {Stage::Sector, Stage::Travelling});
    buttons.visitSystem.onClick.Connect(pin, &SystemWarpPin::ZoomTransition);
    buttons.centreSystem.onClick.Connect([parts] { CentreOnPickedSystem(parts); });
    parts.space.sectorBuilder.onBuilt.Connect(ShowSectorTitle);
}

void BindBar(const SystemParts& parts, const SystemButtons& buttons) {
    SystemWarpPin& pin = parts.pin;
    parts.controller.BackToGalaxyButton = buttons.galaxy.Owner();
    buttons.galaxy.onClick.Connect([parts] { parts.shell.globals.ChooseScene(SceneName::Galaxy); });

    // The pin and the sector builder hold the same object, so a change by one is seen by the
    // other.
    pin.ExitSystemButton = parts.space.sectorBuilder.ExitSystemButton = buttons.exitSystem.Owner();
    buttons.exitSystem.onClick.Connect([parts] { ShowSector(parts); });

    pin.ExitSubSystemButton = buttons.exitSubSystem.Owner();
    buttons.exitSubSystem.onClick.Connect(pin, &SystemWarpPin::CloneWarpBack);

    pin.ExitOrbitButton = parts.globals.ExitOrbit = buttons.exitOrbit.Owner();
    buttons.exitOrbit.onClick.Connect(pin, &SystemWarpPin::SetCurrentTarget);
    buttons.exitOrbit.onClick.Connect(pin, &SystemWarpPin::ClickWarpBack);
    // Both exits also put the system's name back as the title, in addition to their own way back.
    for (Button* exit : {&buttons.exitSubSystem, &buttons.exitOrbit})
        exit->onClick.Connect(parts.controller, &Scene3::ResetBackToSystemName);

    pin.InfoButton = buttons.info.Owner();
    // stopRotationScript is dereferenced here, so AddSystemSpace, which sets it, must have run
    // before the buttons are bound.
    buttons.info.onClick.Connect(*pin.stopRotationScript, &StopRotation::setYaw);
}

// The bar fades out for the length of a flight, so that nothing is opened in the middle of one.
void FadeBarInFlight(const SystemParts& parts) {
    View& bar = parts.hud.bar.Add<View>();
    // The bar is a View for the sake of its fade and is not a panel that the back key should
    // close.
    bar.hideOnBack = false;
    parts.pin.onStage.Connect([&bar](Stage stage) { bar.SetShown(!IsFlight(stage)); });
}

// In an orbit the other bodies are neither named nor picked.
void BindVisits(const SystemParts& parts) {
    parts.pin.onStage.Connect([parts](Stage stage) {
        // Approaching and Orbit switch the holder and the targets off. Leaving switches both on
        // again. Loading hides the holder but leaves the targets as they were.
        const bool visiting = stage == Stage::Approaching || stage == Stage::Orbit;
        parts.shell.pinHolder.SetActive(!visiting && stage != Stage::Loading);
        if (visiting || stage == Stage::Leaving) parts.globals.ToggleAllTargets(!visiting);
        if (stage == Stage::Travelling) parts.space.sectorBuilder.CancelMove();
    });
}

}  // namespace

SystemButtons AddSystemButtons(const SystemParts& parts) {
    // Added ahead of the slots, so that it comes before them in the bar.
    Button& galaxy = AddRoundButton(parts.hud.bar, "Galaxy", "cyclone");
    const BarSlots slots = AddBarSlots(parts);
    // A braced list is evaluated from top to bottom, so the buttons are added to the slot and the
    // card in the order written here.
    const SystemButtons buttons{
        .galaxy = galaxy,
        .exitSystem = AddWayOut(slots.wayOut, "Sector", "grain"),
        .exitSubSystem = AddWayOut(slots.wayOut, "Zoom out", "zoom_out_map"),
        .exitOrbit = AddWayOut(slots.wayOut, "Leave orbit", "undo"),
        .info = AddRoundButton(slots.info, "Info", "info_outline"),
        .visitBody = AddPinAction(parts.card, "Visit", "near_me", true),
        .centreBody = AddPinAction(parts.card, "Centre", "center_focus_strong"),
        .visitSystem = AddPinAction(parts.card, "Visit", "near_me", true),
        .centreSystem = AddPinAction(parts.card, "Centre", "center_focus_strong"),
    };
    BindCard(parts, buttons);
    BindBar(parts, buttons);
    BindVisits(parts);
    FadeBarInFlight(parts);
    return buttons;
}

}  // namespace Zentara::SectorScene::S3
