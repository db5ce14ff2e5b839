/*
 * Assembles the galaxy scene on one root object and connects its parts. The navigator, the shell
 * and the main components come first, then the space, the HUD and the sheets, because the helpers
 * that follow take references to what already exists. From then on control runs through signals: a
 * pick updates the pin's card and an open info panel, a warp hides the sheets and starts the
 * navigator's flight, and a choice in the grid makes the navigator pick and glide home. Most
 * callbacks hold references, so the parts must live as long as the connections do.
 */
#include "scenes/galaxy/galaxy_scene.h"

#include "core/globals/scene_names.h"
#include "engine/scene/events.h"
#include "galaxy/languages/languages_s1.h"
#include "galaxy/lists/basic_grid_adapter.h"
#include "info/panel/number_text.h"
#include "scenes/galaxy/galaxy_sheets.h"
#include "scenes/galaxy/landmarks.h"
#include "scenes/galaxy/navigator.h"
#include "scenes/shared/hud.h"
#include "scenes/shared/loading_screen.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

using namespace Scenes;

void OpenInfoPanel() {
    RaiseEvent("GoTo InfoPanel");
}

// Each hint is filed in the navigator's list for the view it describes, as the two buttons of the
// map switch are in AddBar.
void AddHints(const Hud& hud, Navigator& navigator) {
    const auto add = [&](ObjectList& view, const char* text) {
        view.emplace_back(AddLabel(hud.subtitle, text, Shadowed(Type::Detail), Role::SkyInkMuted).Owner());
    };
    add(navigator.ofGalaxy, "Drag to turn, pinch to zoom, tap to pick");
    add(navigator.ofMap, "Orion Arm: a ring every 500 pc from the Sun");
    add(navigator.ofCloseUp, "Close-up: drag to look round");
}

void AddBar(const Hud& hud, const GalaxyCast& cast, Navigator& navigator, View& categories) {
    hud.bar.Get<LayoutGroup>().EditStyle().spacing = Space::Medium;
    Button& exit = AddRoundButton(hud.bar, "Back", "arrow_back");
    exit.onClick.Connect(navigator, &Navigator::LeaveCloseUp);
    exit.Owner().SetActive(false);
    // The pin and the globals share this one button, which starts out hidden.
    cast.pin.ExitButton = cast.globals.ExitViewButton = exit.Owner();

    Object& mapSwitch = AddRow(hud.bar, "Map switch", {});
    cast.pin.OrionArmButton = mapSwitch;
    // Both buttons call SwitchMap, and each caption names the destination: "Near the Sun" is filed
    // under the galaxy view and "Galaxy" under the map.
    const auto addSide = [&](ObjectList& view, const char* caption, const char* icon) {
        Button& button = AddRoundButton(mapSwitch, caption, icon);
        button.onClick.Connect(navigator, &Navigator::SwitchMap);
        view.emplace_back(button.Owner());
    };
    addSide(navigator.ofGalaxy, "Near the Sun", "radar");
    addSide(navigator.ofMap, "Galaxy", "cyclone");

    AddRoundButton(hud.bar, "Explore", "grid_view").onClick.Connect(categories, &View::Show);
    AddRoundButton(hud.bar, "Info", "info_outline").onClick.Connect(OpenInfoPanel);
    AddRoundButton(hud.bar, "Reset view", "center_focus_strong").onClick.Connect(navigator, &Navigator::ResetView);
    Button& system = AddRoundButton(hud.bar, "Solar System", "wb_sunny");
    system.onClick.Connect([] { CommonGlobals::Instance().ChooseScene(SceneName::System); });
    cast.controller.SolarSystemButton = system.Owner();
}

void AddMemberSlider(const Hud& hud, FloatingSpawnerCluster& cluster) {
    Object& panel = AddColumn(hud.dock, "Members", {.spacing = Space::Small, .padding = Insets::All(Space::Medium)});
    SetGround(panel, Role::Sheet, Radius::Large, Role::Outline);
    panel.SetActive(false);
    cluster.ClusterSlider = panel;
    cluster.SliderTitle = AddValue(panel, "Title", Centered(Type::Heading), Role::InkMuted);
    ToggleGroup& modes = AddSegments(panel, "Modes");
    // The captions rely on the order of the MemberMode values: "Measured" gets KnownRadius,
    // "Named" the value after it and "All" the one after that.
    int mode = MemberMode::KnownRadius;
    for (const char* caption : {"Measured", "Named", "All"}) {
        // The mode is captured by value, as the variable moves on with each turn of the loop and
        // is gone when a segment is switched on.
        AddSegment(modes, caption).onSwitchedOn.Connect(cluster, [&cluster, mode] { cluster.SliderValues(mode); });
        ++mode;
    }
}

// "Open cluster · 136 pc".
std::string Summary(const StructureRef& structure) {
    // An empty text makes the pin's card hide this line altogether.
    if (!structure || structure->TYPE == StructureType::Region) return "";
    const std::string type = CommonGlobals::GetStringTranslation(structure->TYPE);
    const float parsecs = structure->DISTANCE_PC;
    // A distance of zero or less counts as unknown, and the type stands alone.
    if (parsecs <= 0) return type;
    // Below 1000 pc the distance is given in whole parsecs, from 1000 on in kiloparsecs with one
    // decimal: 2500 becomes 2.5 kpc.
    return type + " · " +
           (parsecs < 1000 ? DecimalsText(parsecs, 0) + " pc" : DecimalsText(parsecs / 1000, 1) + " kpc");
}

void AddPin(const Shell& shell, const Hud& hud, GalaxyWarpPin& pin, Navigator& navigator) {
    const PinCard card = AddPinCard(shell, hud, pin);
    pin.pickDistance = 0.06f;
    pin.ObjectIcon = card.icon;
    pin.GoIcon = Sprite::Icon("navigation");
    pin.Visit = AddPinAction(card, "Visit", "navigation", true);
    pin.TargetIcon = IconOf(*pin.Visit);
    pin.CenterObject = AddPinAction(card, "Centre", "center_focus_strong");
    pin.CenterObject->onClick.Connect(GalaxyWarpPin::RedrawMap);
    AddPinAction(card, "Info", "info_outline").onClick.Connect([&pin] {
        // The target may be a child of the object that can show its own information, so the
        // parents are searched. Without a target or such a parent, the general info panel opens
        // instead.
        auto* structure = pin.currentTarget ? pin.currentTarget->Owner().FindInParents<TouchObjectCommon>() : nullptr;
        structure ? structure->SendGM() : OpenInfoPanel();
    });
    card.close.onClick.Connect(navigator, &Navigator::Deselect);

    TextStyle style = Lines(Type::Detail, 1);
    style.padding = {Space::Small, 0, Space::Medium, Space::Tiny};
    Text& summary = AddValue(card.summary, "Kind", style, Role::SkyInkMuted);
    // Whoever raises onPicked must have set both currentTarget and foundObj by then: the first is
    // dereferenced here, and the summary is made from the second.
    pin.onPicked.Connect([&pin, &summary] {
        const Object& picked = pin.currentTarget->Owner();
        HighlightLandmark(&picked);
        summary.SetText(Summary(Scene1GlobalsCommon::foundObj));
        summary.Owner().SetActive(!summary.GetText().empty());
        // The parts of the Milky Way have no position of their own to centre on.
        pin.CenterObject->Owner().SetActive(!picked.FindInParents<TouchSpiralCommon>());
    });
    pin.onWarp.Connect(navigator, &Navigator::StartFlight);
    OnEvent("ResetCurrentTarget").Connect(pin, &GalaxyWarpPin::ResetCurrentTarget);
}

void BindViews(const Shell& shell, const GalaxyCast& cast, const GalaxySpace& space, Navigator& navigator) {
    navigator.controller = cast.controller;
    navigator.pin = cast.pin;
    navigator.galaxy = space.galaxy;
    navigator.map = space.map;
    navigator.cluster = space.cluster;
    navigator.veil = AddArea(*shell.hints.Parent(), "Veil").Add<Image>();
    // Clear from the start, so that the veil hides nothing until its colour is changed.
    navigator.veil->color = Colors::Clear;
    // Galaxy and map share one condition: both are held while the pin is placed or a visit is
    // under way.
    space.galaxy.isHeld = space.map.isHeld = [&pin = cast.pin] { return pin.IsPlaced() || pin.IsVisiting(); };

    OnEvent("FlipScene").Connect(cast.controller, [&controller = cast.controller] { controller.FlipScene(false); });
    cast.controller.onLoaded.Connect(navigator, &Navigator::GlideHome);
    shell.root.Add<OrientationWatcher>([&navigator](bool) { navigator.GlideHome(); });
    Grids::BasicGridAdapter& grid = *cast.globals.gridListAdapter;
    // The close-up is left while the choice is still being made. Picking and gliding home follow
    // on the separate onChosen signal.
    grid.onChoosing.Connect(cast.globals, &Scene1Globals::Exit3DView);
    grid.onChosen.Connect(navigator, &Navigator::PickCurrent);
    grid.onChosen.Connect(navigator, &Navigator::GlideHome);
}

// In landscape the bar and the pin stay within reach beside a sheet.
void KeepOneSheetOpen(const Shell& shell, const std::vector<View*>& openedFromBar, GalaxyWarpPin& pin) {
    // The sheets are collected once, at the time of the call, so this has to run after they have
    // been added. Every sheet hides on a warp, but only those in openedFromBar hide the others
    // when shown: opening the info sheet closes the categories, for example.
    for (View* sheet : shell.sheets.FindAll<View>()) {
        pin.onWarp.Connect(*sheet, &View::Hide);
        for (View* opened : openedFromBar) {
            // Without this test a sheet would hide itself as soon as it is shown.
            if (opened != sheet) opened->onShow.Connect(*sheet, &View::Hide);
        }
    }
}

// The controller gets the bar, the panel and the tip of the loading screen, so that it can report
// its progress there.
void BindStartUp(Object& root, Scene1& controller, LanguagesS1& languages) {
    const LoadingScreen loading = AddLoadingScreen(root);
    controller.slider = loading.bar;
    controller.loadingParent = loading.panel;
    controller.tipLabel = loading.tip;
    OnEvent("Update Cats").Connect(languages, &LanguagesS1::UpdateCats);
    OnEvent("Trigger Nomenclators").Connect(controller, [&controller] { controller.RedoNomenclators(""); });
    ShowPopupOn("ServerDown", "ServerDown");
}

}  // namespace

void BuildGalaxyScene(Object& root) {
    // Added before the shell, whose step-out callback refers to it.
    auto& navigator = root.Add<Navigator>();
    const Shell shell = AddShell(root, GalaxyOtherStrings(), [&navigator] { return navigator.StepOut(); });
    shell.crowd.spacing = 0.018f;
    shell.globals.BodyWordsAt = OtherString::GalaxyBodyWords;
    AddEdgeShades(shell);
    // They are created in this order, and the controller needs all the others.
    auto& languages = root.Add<LanguagesS1>();
    // The braces matter: their contents are evaluated from left to right, whereas the arguments of
    // an ordinary call have no fixed order.
    const GalaxyCast cast{root.Add<Scene1GlobalsCommon>(), root.Add<Scene1Globals>(), root.Add<Scene1>(),
                          root.Add<GalaxyWarpPin>()};
    SetGalacticAtlases(cast.common);
    // Copied from the common globals, and therefore only after the atlases have been set on them.
    cast.globals.defaultDwarfGalaxySprite = cast.common.defaultDwarfGalaxySprite;
    cast.globals.PinHolder = shell.pinHolder;
    const GalaxySpace space = AddGalaxySpace(root, cast);

    const Hud hud = AddHud(shell, root.Add<ToggleSettings>());
    hud.title.SetText(KnownName::MilkyWayTitle);
    shell.globals.InfoPanelCurrentObject->SetText(KnownName::MilkyWayTitle);
    auto& panel = root.Add<NewInfoPanelS1>();
    cast.pin.infoPanel = panel;
    const Sheet infoSheet = AddGalaxyInfoSheet(shell, panel);
    View& info = infoSheet.view;
    View& categories = AddCategorySheet(shell, cast.globals, languages);

    // Beside an open panel the sky can still be tapped.
    cast.pin.onPicked.Connect(panel, [&panel, &info] {
        // A pick refreshes the panel only if its sheet is already open, and does not open it.
        if (info.IsShown()) panel.ShowInfo();
    });
    AddGalaxySettings(shell, hud.settings.sceneSection);
    // The info, category and settings helpers have run by now, so their sheets can be found.
    KeepOneSheetOpen(shell, {&info, &categories}, cast.pin);
    AddHints(hud, navigator);
    AddBar(hud, cast, navigator, categories);
    AddMemberSlider(hud, space.cluster);
    AddPin(shell, hud, cast.pin, navigator);
    AddTranslatedNames(root, languages, infoSheet.title);
    BindViews(shell, cast, space, navigator);
    BindStartUp(root, cast.controller, languages);
    FinishShell(shell);
}

}  // namespace Zentara::GalaxyScene::S1
