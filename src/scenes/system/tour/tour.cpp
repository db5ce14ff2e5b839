/*
 * Builds the tour's windows and buttons, and hands the controls of the system scene to
 * IntroTutorial, which runs the tour through them. Button clicks and named events call back into
 * that object, so the code here holds no progress of its own. AddTour makes the object, fills in
 * the pin's controls, and then adds the search bindings, arrows and windows; the arrows read some
 * of those fields while they are built.
 */
#include "scenes/system/tour/tour.h"

#include "engine/scene/events.h"
#include "engine/ui/motion.h"
#include "scenes/system/bodies/body_sprites.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;

// Fades its object in whenever that is switched on.
class FadeIn : public CanvasGroup {
protected:
    // Starting from zero on each activation makes a window fade in again every time it is
    // reopened, not just the first time.
    void OnActivate() override { alpha = 0; }
    void OnFrame() override { alpha = Advance(alpha, 1, 0.2f); }
};

// A card over a scrim that takes every touch.
struct Window {
    Object& root;
    MessageCard card;
};

// The window becomes a sibling of the hints' area. The returned struct merely refers to objects in
// the scene, so callers may let it go once they have connected its buttons.
Window AddWindow(const SystemParts& parts, std::string name, const Message& message) {
    Object& root = AddArea(*parts.shell.hints.Parent(), std::move(name));
    root.Add<FadeIn>();
    SetGround(root, Role::Scrim, 0);
    return {root, AddMessageCard(root, "Card", message)};
}

// The index follows the order of the button captions in the message: in the start window, 0 is the
// tour and 1 is the skip.
Button& ButtonOf(const Window& window, int index) {
    return window.card.buttons.Child(index).Get<Button>();
}

// By TourText.
std::vector<std::string> TourTexts() {
    // The entries are found by position, so a new text must keep the order of TourText. The
    // numbers in braces are places for counts: {0} takes the stars and {4} the magnetars.
    return {
        "Every planet keeps its true pace, however fast time runs. Now let us leave the Sun, and search for a system "
        "of four stars.",
        "The space around the Sun is divided into sectors, cubes with edges of 10 parsecs. Each is a map of the star "
        "systems inside it.",
        "That is all you need to know. You can take this tour again from the settings.",
        "Within reach of the search right now:\n{0} stars\n{1} planets\n{2} black holes\n{3} neutron stars\n{4} "
        "magnetars",
    };
}

void AddStartWindow(const SystemParts& parts, IntroTutorial& tour) {
    const Window window = AddWindow(parts, "Welcome",
                                    {"",
                                     "Welcome to the star systems",
                                     "A short tour shows you how to visit a planet, speed up time and find any star.",
                                     {"Take the tour", "Skip"}});
    // Moved to the front of the card's children, so that the picture stands before the title and
    // text that the card already holds.
    AddPicture(window.card.root, NamedBodySprite("icon_saturn"), Vec2{132}).Owner().SetSiblingIndex(0);
    parts.shell.globals.TutorialStartWindow = window.root;
    Button &start = ButtonOf(window, 0), &skip = ButtonOf(window, 1);
    // Both buttons close the window, whatever else they do. The capture binds to the scene object
    // and not to the local Window, so it stays valid after this function returns.
    for (Button* button : {&start, &skip}) button->onClick.Connect([&root = window.root] { root.SetActive(false); });
    start.onClick.Connect([&tour] {
        tour.setTutorial(true);
        // Switched on already, though its locator answers only in orbit: the hint waits unseen
        // until the user has reached a body, while the 3D arrow leads there.
        tour.InfoButtonArrow->SetActive(true);
        tour.Create3DArrow(TourPlanet);
    });
    skip.onClick.Connect(tour, &IntroTutorial::SkipTutorial);
    // The controller gets the very button that is connected above, so both refer to one control.
    parts.controller.SkipTutorial = skip;
}

// One window serves all the texts that come up during the tour. Its title and text are dynamic,
// and the tour gets the window, its text and its button so that it can fill and show them.
void AddTextWindow(const SystemParts& parts, IntroTutorial& tour) {
    const Window window = AddWindow(parts, "Tour text", {"explore", Dynamic(), Dynamic(), {"Continue"}});
    // These messages have no heading of their own, so the title's object is switched off.
    window.card.title.Owner().SetActive(false);
    Paint(window.card.text, Role::Ink);
    window.root.Add<ContentFitterRefresh>();
    // Hidden until the tour needs it; switching it on also restarts the fade.
    window.root.SetActive(false);
    tour.PopupWindow = window.root;
    tour.PopupText = window.card.text;
    tour.PopupOkButton = ButtonOf(window, 0);
}

void AddEndAndReplay(const SystemParts& parts, IntroTutorial& tour) {
    Object& holder = AddRow(*parts.hud.subtitle.Parent(), "Tour", {.padding = {.top = Space::Small}});
    // The holder, and not the button, is switched on and off. The pin gets the holder to show, and
    // the tour gets the button inside it.
    holder.SetActive(false);
    Button& end = AddButton(holder, "End tour", Emphasis::Glass, "close");
    RectOf(end).SetHints({.height = TouchTarget - Space::Tiny});
    // Ending midway takes the same path as skipping at the start, so a change to SkipTutorial
    // affects both.
    end.onClick.Connect(tour, &IntroTutorial::SkipTutorial);
    tour.realCloseTutorialButton = end;
    parts.pin.ExitTutorialButton = holder;

    const SettingsPanel& settings = parts.hud.settings;
    Button& replay = AddButton(settings.sceneSection, "Take the tour again", Emphasis::Secondary, "explore");
    // Puts the entry ahead of the others in the scene's section of the settings.
    replay.Owner().SetSiblingIndex(0);
    // Without this the settings sheet would stay open over the tour that the same click begins.
    replay.onClick.Connect(settings.sheet.view, &View::Hide);
    replay.onClick.Connect(tour, &IntroTutorial::ReplayTutorial);
}

void BindSearch(const SearchSheet& sheet, IntroTutorial& tour) {
    const auto& groups = sheet.starPage.groups;
    // Two fields with similar names hold different buttons: this one opens the search sheet, and
    // realSearchButton starts a search inside it.
    tour.SearchButton = sheet.open.Owner();
    tour.realSearchButton = sheet.search.SearchButton->Owner();
    tour.realResultsButton = sheet.search.ResultsButton;
    tour.realExploreButton = sheet.explore;
    tour.NSButton = sheet.neutronStars;
    tour.MagButton = sheet.magnetars;
    tour.PlanetButton = sheet.planets;
    tour.DiskButton = sheet.disks;
    tour.BHButton = sheet.blackHoles;
    tour.realClearSystemFiltersButton = groups[StarGroup::SystemType].clear;
    tour.realResultsBackButton = sheet.backToFilters;
    tour.realSearchBackButton = sheet.backToKinds;
    tour.anotherBackButton = sheet.backFromList;
    tour.StarName = groups[StarGroup::Name].header;
    tour.StarType = groups[StarGroup::StarType].header;
    tour.SpectralType = groups[StarGroup::SpectralType].header;
    tour.Catalog = groups[StarGroup::Catalog].header;
    tour.Constellation = groups[StarGroup::Constellation].header;

    sheet.open.onClick.Connect([&tour] {
        // The same button opens the search outside the tour, where it must not count as a step.
        if (!CommonGlobals::duringTutorial) return;
        tour.setPassedSearchButton(true);
        tour.CheckIfInOrbit();
    });
    OnEvent("Set Nomenclators").Connect(tour, &IntroTutorial::RestrictSystemTypes);
    // Being offline and finding nothing both leave the search steps without a result to point at,
    // so either one makes the tour give up that part.
    for (const char* failure : {"Show Notification SearchOffline", "Show Notification NoObjects"})
        OnEvent(failure).Connect(tour, &IntroTutorial::AbandonSearch);
}

}  // namespace

void AddTour(const TourGround& ground) {
    const SystemParts& parts = ground.parts;
    parts.shell.globals.TutorialStrings = TourTexts();
    auto& tour = parts.shell.root.AddChild("Tour").Add<IntroTutorial>();
    tour.warpScript = parts.pin;
    // Must be set before AddTourArrows, which dereferences tour.slider to build the hint for the
    // time slider.
    tour.slider = parts.pin.slider;
    tour.ExitSystemButton = parts.pin.ExitSystemButton;
    tour.backButton = ground.buttons.galaxy.Owner();
    tour.realCenterButton = ground.buttons.centreBody;
    tour.realExitOrbitButton = ground.buttons.exitOrbit;
    // Connected ahead of the stage handlers that AddTourArrows adds to the same signal.
    parts.pin.onStage.Connect(tour, &IntroTutorial::HoldBackControls);

    BindSearch(ground.search, tour);
    AddTourArrows(ground, tour);
    AddTextWindow(parts, tour);
    AddStartWindow(parts, tour);
    AddEndAndReplay(parts, tour);
}

}  // namespace Zentara::SectorScene::S3
