/*
 * Builds the tour's steps as switched-off groups of hints, and connects the scene's signals that
 * move the tour from one to the next. IntroTutorial switches steps on and off; a shared HintBoard
 * then picks which hint shows. Since the board prefers what was added last, the order in which
 * steps and cues are created decides which of them wins. Handlers advance only from a step that is
 * switched on, so the same controls work as usual outside the tour.
 */
#include "engine/device/screen.h"
#include "engine/scene/events.h"
#include "engine/ui/walk.h"
#include "scenes/system/tour/hints.h"
#include "scenes/system/tour/tour.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;
using NameTest = std::function<bool(const std::string&)>;

// In canvas units, like the margin below; RingOn turns both into pixels.
constexpr float BodyRingSize = 40;
// Bodies nearer to the screen's edge than this are not pointed at.
constexpr float SkyMargin = 40;

struct Cue {
    const char* text;
    Locator where;
    const char* icon = "";
};

// Builds the steps in the tour's order, so that the hint of a later step wins.
struct Steps {
    IntroTutorial& tour;
    HintBoard& board;
    Object& parent;

    // A step's earlier cues lead to its last one, wherever the user has strayed.
    Object& Add(const std::vector<Cue>& cues) const {
        Object& step = AddArea(parent, "Step");
        // A step stays off until the tour reaches it, and its hints hang below it, so one switch
        // governs them all.
        step.SetActive(false);
        // The board prefers later hints, so the cues must run from the fallback to the goal.
        for (const Cue& cue : cues) board.AddHint(step, cue.text, cue.where, cue.icon);
        tour.ArrowList.emplace_back(step);
        return step;
    }
};

// Adds a stage to a locator's conditions. The stage is compared first, so the wrapped locator does
// no work in other stages. The pin is held by reference and must outlive the locator.
Locator During(const SystemWarpPin& pin, Stage stage, Locator where) {
    return [&pin, stage, where] { return pin.CurrentStage() == stage ? where() : std::nullopt; };
}

// Gives a ring round a body that is in view, well inside the screen and not behind any part of the
// interface. With 2 pixels to a unit the margin is 80 pixels, so on a screen 1000 wide a body at x
// 60 is passed over and one at x 100 is not.
std::optional<Rect> RingOn(const SystemWarpPin& pin, const FloatingTarget& target) {
    const float unit = Canvas::PixelsPerUnit();
    const std::optional<Vec3> seen = pin.ScreenPosition(target);
    if (!seen || !Rect{{}, Screen().Size()}.Grown(-SkyMargin * unit).Contains(Vec2(*seen)) || HitTest(Vec2(*seen)).rect)
        return std::nullopt;
    return Rect::Around(Vec2(*seen), Vec2(BodyRingSize * unit));
}

// Of the bodies or systems of such a name that can be tapped, the one nearest to the middle of the screen.
Locator AtTarget(const SystemWarpPin& pin, Stage stage, NameTest wanted) {
    return During(pin, stage, [&pin, wanted] {
        const auto offCentre = [](Vec2 point) { return glm::distance(point, Screen().Size() / 2.0f); };
        std::optional<Rect> best;
        for (const FloatingTarget* target : FloatingTarget::Instances()) {
            const std::string& name = target->Owner().name;
            const std::optional<Vec3> seen = pin.ScreenPosition(*target);
            if (!seen || !IsPickableName(name) || !wanted(name)) continue;
            // Comparing distances first spares the hit test in RingOn for bodies that could not
            // win. On a tie the body found first stays.
            if (best && offCentre(Vec2(*seen)) >= offCentre(best->Center())) continue;
            // A nearer body that is covered or too close to the edge yields no ring, and so does
            // not displace the best one found.
            if (const auto ring = RingOn(pin, *target)) best = ring;
        }
        return best;
    });
}

// Low on the open sky, clear of the system in its middle.
Locator OnTheSky(const SystemWarpPin& pin) {
    return During(pin, Stage::System, []() -> std::optional<Rect> {
        // On a screen of 1000 by 800 this is (500, 576). The rectangle returned is empty, so the
        // bubble is centred there and neither ring nor arrow is drawn.
        const Vec2 place = Screen().Size() * Vec2(0.5f, 0.72f);
        return HitTest(place).rect ? std::nullopt : std::optional(Rect::At(place, {}));
    });
}

Locator AtQuaternaryChip(const SearchSystem::SearchSystem& search) {
    return [&search]() -> std::optional<Rect> {
        // Looked up on each call, because the chip need not exist when the tour is built. While it
        // is missing, the step's earlier cue shows instead.
        Object* chip = search.StarSystemContent->Find(GuidedSystemType);
        return chip ? At(*chip)() : std::nullopt;
    };
}

Toggle& InfoTab(const InfoSheet& info, std::string_view name) {
    return Ref(info.sheet.top.Find(name))->Get<Toggle>();
}

// True when the arrow was on show, which it is no longer.
bool Pass(Object& arrow) {
    // Reads the step's own switch, not whether its hint can be seen just now. A second call
    // returns false, so a repeated click cannot advance the tour twice.
    const bool shown = arrow.IsActiveSelf();
    arrow.SetActive(false);
    return shown;
}

void AddVisitSteps(const Steps& steps, const TourGround& ground) {
    IntroTutorial& tour = steps.tour;
    SystemWarpPin& pin = ground.parts.pin;
    // Serves as the first cue of the two tab steps as well: if the tab cannot be touched but the
    // close button can, the user is led out of what is in the way.
    const Cue close{"Close the panel", At(ground.info.sheet.close)};
    // Created first, so that any other active step whose target is reachable takes precedence over
    // the way out.
    tour.ExitOrbitArrow = steps.Add({{"Fly back to the whole system", At(ground.buttons.exitOrbit)}});
    tour.InfoButtonArrow =
        steps.Add({{"Drag to turn it. Then open its facts.", During(pin, Stage::Orbit, At(ground.buttons.info))}});
    tour.CompareArrow = steps.Add({close, {"See how it measures up", At(InfoTab(ground.info, "Compare"))}});
    tour.StatisticsArrow = steps.Add({close, {"See what the catalogue holds", At(InfoTab(ground.info, "Statistics"))}});
    tour.CloseArrow = steps.Add({close});
    tour.ZoomTwist = steps.Add({{"Pinch, or turn the mouse wheel, to zoom", OnTheSky(pin), "pinch"}});
    // Any body will do, Saturn is preferred when it can be tapped, and once the button for the
    // flight is on show it beats both. The pin and the tour share this step.
    tour.WarpToText = pin.WarpToText = steps.Add({
        {"Tap here", AtTarget(pin, Stage::System, [](const std::string&) { return true; })},
        {"Tap here", AtTarget(pin, Stage::System, [](const std::string& name) { return name == TourPlanet; })},
        {"Fly there", At(ground.buttons.visitBody)},
    });
    // Makes a hint on a body while the tour runs. It joins the board's list after the steps built
    // at the start, so it wins over them. The captures bind to the board and pin themselves, since
    // the local Steps is gone by then.
    tour.threeDarrow = [&board = steps.board, &pin](Object& body) -> Object& {
        // The locator may keep a plain reference to the body, because the hint hangs below it and
        // goes when it does.
        Object& arrow = board.AddHint(body, Dynamic(), During(pin, Stage::System, [&pin, &body] {
                                          return RingOn(pin, body.Get<FloatingTarget>());
                                      }));
        // The hint hangs from a body and not from the hints' area, so it brings its own canvas on
        // the hints' layer.
        arrow.Add<Canvas>(static_cast<int>(Layer::Hints));
        return arrow;
    };
}

void BindVisitSteps(const TourGround& ground, IntroTutorial& tour) {
    SystemWarpPin& pin = ground.parts.pin;
    OnEvent("Destroy 3D Arrow").Connect(tour, &IntroTutorial::DestroyArrow);
    ground.buttons.visitBody.onClick.Connect([&tour, &pin] {
        if (pin.FirstRun >= 2) tour.startedZoomTwist = false;
    });
    // The way out is pointed at last: the hints of the info panel lie over it.
    pin.onStage.Connect([&tour](Stage stage) {
        // While the info arrow is still on, the user has yet to open the facts, and the exit phase
        // has to wait.
        if (stage == Stage::Orbit && !tour.InfoButtonArrow->IsActiveSelf()) tour.ExitOrbitPhase();
    });
    View& info = ground.info.sheet.view;
    info.onShow.Connect([&tour, &pin] {
        // The stage is tested before Pass, which would otherwise switch the arrow off when the
        // panel opens outside an orbit.
        if (pin.CurrentStage() == Stage::Orbit && Pass(*tour.InfoButtonArrow)) tour.ShowCompareArrow();
    });
    InfoTab(ground.info, "Compare").onSwitchedOn.Connect([&tour] {
        // Switching tabs advances the tour only from the matching step; at other times the tab
        // just changes.
        if (Pass(*tour.CompareArrow)) tour.ShowStatisticsArrow();
    });
    InfoTab(ground.info, "Statistics").onSwitchedOn.Connect([&tour] {
        if (Pass(*tour.StatisticsArrow)) tour.ShowCloseArrow();
    });
    info.onHide.Connect([&tour] {
        // Closing the panel early, at any of its three steps, goes straight on to the flight back
        // instead of insisting on the tabs left over.
        for (const auto& arrow : {tour.CompareArrow, tour.StatisticsArrow, tour.CloseArrow}) {
            if (Pass(*arrow)) tour.ExitOrbitPhase();
        }
    });
    pin.onBackInSystem.Connect(tour, &IntroTutorial::BackToSystemPhase);
    // A refresh of the nomenclators ends a visit without a flight back.
    ground.parts.controller.onOpened.Connect([&tour] {
        // If the step for choosing a body is already on, the tour is where it should be and must
        // not enter that phase again.
        if (!tour.WarpToText->IsActiveSelf()) tour.BackToSystemPhase();
    });
}

void AddTimeSteps(const Steps& steps, const SystemParts& parts) {
    IntroTutorial& tour = steps.tour;
    tour.AUDistanceArrow =
        steps.Add({{"Your distance. One AU is the way from the Sun to the Earth.", At(*parts.controller.AUDistance)}});
    // Relies on AddTour having set tour.slider; the object is dereferenced here, while the step is
    // built.
    tour.SliderArrow = steps.Add({{"Drag the slider to speed up time", At(*tour.slider)}});
    parts.space.pinch.onPinch.Connect(tour, &IntroTutorial::DuringZoomPinch);
    // Counts when the slider is let go, so the step is not passed in the middle of a drag.
    parts.globals.timeSlider->onReleased.Connect([&tour] { tour.setPassedTimeSlider(true); });
}

void AddSearchSteps(const Steps& steps, const SearchSheet& sheet) {
    IntroTutorial& tour = steps.tour;
    tour.SearchArrow = steps.Add({{"Open the search", At(sheet.open)}});
    tour.ChooseStarArrow = steps.Add({{"Look for stars", At(sheet.stars)}});
    // The header shows first. Once its group is open and the chip can be touched, the chip's later
    // cue takes over.
    tour.ChooseSystemTypeArrow =
        steps.Add({{"Filter by the type of system", At(sheet.starPage.groups[StarGroup::SystemType].header)},
                   {"Choose the systems of four stars", AtQuaternaryChip(sheet.search)}});
    tour.SecondSearchArrow = steps.Add({{"Start the search", At(*sheet.search.SearchButton)}});
    tour.ExploreArrow = steps.Add({{"Mark a system and explore it", At(sheet.explore)}});
}

void AddSectorSteps(const Steps& steps, const TourGround& ground) {
    IntroTutorial& tour = steps.tour;
    SystemWarpPin& pin = ground.parts.pin;
    // The sky cue stands in while no star can be ringed, and gives way as soon as one can.
    tour.ChooseObjectArrow = steps.Add({{"Zoom out until you see its stars", OnTheSky(pin), "pinch"},
                                        {"Tap one of its stars", AtTarget(pin, Stage::System, CanBeCentred)}});
    pin.SelectPairArrow =
        steps.Add({{"Such stars circle each other in pairs. Tap one.", AtTarget(pin, Stage::System, CanBeCentred)}});
    // On each stage change the pair hint copies the state of ChooseObjectArrow. Both find stars by
    // the same test, and the pair hint was added later, so its text replaces the plainer one when
    // both are on.
    pin.onStage.Connect(
        [&pin, &tour](Stage) { pin.SelectPairArrow->SetActive(tour.ChooseObjectArrow->IsActiveSelf()); });
    tour.CenterSubsystem = steps.Add({{"Bring this part of the system to the centre", At(ground.buttons.centreBody)}});

    const auto isNeighbour = [](const std::string& name) {
        // Leaves out the system the user came from. Without a current system every name passes.
        // The global is read on each call, so the test follows later changes.
        return !Scene3Globals::objInfo || name != Scene3Globals::objInfo->NAME;
    };
    // The cues trace the way out and on: leave a subsystem, leave the system, tap a point on the
    // map, fly. The last one whose control is reachable shows, so straying backwards brings back
    // an earlier cue.
    tour.SectorContent = steps.Add({
        {"Return to all of its stars", At(ground.buttons.exitSubSystem)},
        {"Open the map of this sector", At(ground.buttons.exitSystem)},
        {"Every point is a star system. Tap one.", AtTarget(pin, Stage::Sector, isNeighbour)},
        {"Fly there", At(ground.buttons.visitSystem)},
    });
    ground.buttons.visitSystem.onClick.Connect(tour, &IntroTutorial::AfterSectorExploreOrClosePhase);

    // For whoever would rather not, or has found an empty sector.
    Button& finish = AddButton(ground.parts.hud.dock, "Finish the tour", Emphasis::Glass, "check");
    RectOf(finish).SetHints({.minHeight = TouchTarget, .align = Align::Center});
    finish.Owner().SetActive(false);
    // A plain button rather than a step, but listed with the arrows so that it is treated as one
    // of them.
    tour.ArrowList.emplace_back(finish.Owner());
    pin.onStage.Connect([&finish, &tour](Stage stage) {
        // Checked at each stage change, so leaving the sector hides the button too.
        finish.Owner().SetActive(stage == Stage::Sector && tour.SectorContent->IsActiveSelf());
    });
    // A click need not bring a stage change, so the button has to hide itself.
    finish.onClick.Connect([&finish] { finish.Owner().SetActive(false); });
    finish.onClick.Connect(tour, &IntroTutorial::AfterSectorExploreOrClosePhase);
}

}  // namespace

void AddTourArrows(const TourGround& ground, IntroTutorial& tour) {
    auto& board = tour.Owner().Add<HintBoard>();
    // Set as soon as the board exists, since the board calls it every late frame. Hints stay away
    // outside the tour, while the tour's text is up, and in flight, when targets move or vanish.
    board.keepQuiet = [&tour, &pin = ground.parts.pin] {
        return !CommonGlobals::duringTutorial || tour.IsTalking() || IsFlight(pin.CurrentStage());
    };
    const Steps steps{tour, board, AddArea(ground.parts.shell.hints, "Arrows")};
    // The order of these calls is the order of precedence: visit, time, search, sector, with later
    // steps winning. BindVisitSteps needs the arrows that AddVisitSteps has just made.
    AddVisitSteps(steps, ground);
    BindVisitSteps(ground, tour);
    AddTimeSteps(steps, ground.parts);
    AddSearchSteps(steps, ground.search);
    AddSectorSteps(steps, ground);
}

}  // namespace Zentara::SectorScene::S3
