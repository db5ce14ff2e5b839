/*
 * Runs the guided tour as a chain of phases held in phase_, moved on by the user's zooming, time
 * slider, search, centring and sector visit. IsAt ties most steps to their phase, so a call that
 * comes early, late or with the tour off is ignored. Each phase change sets phase_ before it calls
 * HoldBackControls, which reads it to decide what stays hidden. The texts come from DelayedPopup,
 * which steps through TutorialStrings, except for the last, which AfterPopup shows at once.
 */
#include "system/tour/intro_tutorial.h"

#include <algorithm>

#include "core/globals/text_format.h"
#include "core/globals/text_indexes.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr float PopupDelaySeconds = 2;

// The rows of the statistics' StellarObjects.
enum StellarRow : std::size_t { Stars, VariableStars, EnvelopedStars, BlackHoles, Magnetars = 5, NeutronStars };

// The enumerator is the row's index, so the statistics must keep their order; a list too short for
// the row gives 0.
long long CountOf(StellarRow row) {
    return row < CommonGlobals::StellarObjects.size() ? CommonGlobals::StellarObjects[row]->COUNT : 0;
}

void SetActive(std::initializer_list<Ref<Object>> objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

bool HasBodyToCentre() {
    // The list can hold empty references, hence the test of target before its name is read.
    return std::ranges::any_of(Scene3Globals::FloatingTargets, [](const Ref<FloatingTarget>& target) {
        return target && IsPickableName(target->Owner().name) && CanBeCentred(target->Owner().name);
    });
}

}  // namespace

std::string WithCatalogueCounts(const std::string& format) {
    long long planets = 0;
    for (const auto& row : CommonGlobals::Planets) planets += row->COUNT;
    std::vector<std::string> counts;
    // The order here fixes which number goes where in the text. The three kinds of star are
    // summed: 5, 2 and 1 give 8 as the first number.
    for (const long long count : {CountOf(Stars) + CountOf(VariableStars) + CountOf(EnvelopedStars), planets,
                                  CountOf(BlackHoles), CountOf(NeutronStars), CountOf(Magnetars)})
        counts.push_back(std::to_string(count));
    return FillFormat(format, counts);
}

void IntroTutorial::OnCreate() {
    realExploreButton->onClick.Connect(*this, &IntroTutorial::AfterExplore);
    realCenterButton->onClick.Connect(*this, [this] {
        if (IsAt(Phase::Centre)) SectorPhase();
    });
    PopupOkButton->onClick.Connect(*this, &IntroTutorial::AfterPopup);
}

void IntroTutorial::OnFrame() {
    WatchFingers();
    // The hit may have failed to open, which leaves the Sun on show.
    if (IsAt(Phase::Centre) && warpScript->CurrentStage() == Stage::System && !HasBodyToCentre()) SectorPhase();
}

void IntroTutorial::setTutorial(bool value) {
    CommonGlobals::duringTutorial = value;
    warpScript->ExitTutorialButton->SetActive(value);
    // Switching off leaves phase_ and the arrows as they are; clearing the arrows is up to
    // DeactivateTutorialIcons.
    if (!value) return;
    TutorialStringIndex = 0;
    phase_ = Phase::Visit;
    startedZoomTwist = passedZoomTwist = passedTimeSlider = passedSearchButton = runSliderOnce = false;
    HoldBackControls();
}

void IntroTutorial::HoldBackControls() {
    if (!CommonGlobals::duringTutorial) return;
    // The comparisons rely on the order of Phase. In Visit the slider, the exit and the search are
    // all hidden; in Centre only the exit and the search are.
    if (phase_ == Phase::Visit) slider->SetActive(false);
    if (phase_ < Phase::Sector) ExitSystemButton->SetActive(false);
    SearchButton->SetActive(phase_ == Phase::Search);
}

void IntroTutorial::SkipTutorial() {
    Saves().Save("tutorial", false);
    setTutorial(false);
    ResetScene();
}

void IntroTutorial::ReplayTutorial() {
    Saves().Save("tutorial", true);
    // The tour is off during the reset, so that steps set off by its events do nothing. The first
    // arrows have to come after ResetScene, which hides every arrow.
    setTutorial(false);
    ResetScene();
    SetActive({InfoButtonArrow, ArrowList.at(FirstArrow)}, true);
    setTutorial(true);
}

void IntroTutorial::ResetScene() {
    DeactivateTutorialIcons();
    Saves().Save("SystemNameToGO", std::string(SolarSystemName));
    // A scene that is starting opens the Solar System by itself, once it has its nomenclators.
    if (!sceneIsUp_) return;
    RaiseEvent("ResetToWelcome");
    // The pin answers by setting the camera, the two views and its buttons right.
    RaiseEvent("Trigger GetSystemInfo");
    RaiseEvent("Set SC3");
}

void IntroTutorial::DeactivateTutorialIcons() {
    StopAllTasks();
    // A popup stopped during its wait never reaches its own decrement, and IsTalking would stay
    // true without this.
    popupsDue_ = 0;
    DestroyArrow();
    for (const Ref<Object>& arrow : ArrowList) arrow->SetActive(false);
    SetActive({PopupWindow, realResultsButton}, false);
    SearchButton->SetActive(true);
    LockSearch(false);
}

void IntroTutorial::ShowArrow(Object& arrow) {
    if (CommonGlobals::duringTutorial) arrow.SetActive(true);
}

// Puts the arrow on the target of that name, replacing an earlier arrow. WarpToText is shown even
// if no target matches.
void IntroTutorial::Create3DArrow(const std::string& name) {
    for (const Ref<FloatingTarget>& target : Scene3Globals::FloatingTargets) {
        if (!target || target->Owner().name != name) continue;
        DestroyArrow();
        instantiated3DArrow = Instantiate(threeDarrow, target->Owner());
        instantiated3DArrow->Child(0).Child(0).Get<Text>().SetText(CommonGlobals::Other(OtherString::TourArrow));
    }
    WarpToText->SetActive(true);
}

void IntroTutorial::DestroyArrow() {
    if (instantiated3DArrow) instantiated3DArrow->Destroy();
}

void IntroTutorial::CheckIfInOrbit() {
    if (realExitOrbitButton->Owner().IsActiveSelf()) realExitOrbitButton->Click();
}

void IntroTutorial::BackToSystemPhase() {
    if (IsAt(Phase::Visit) && !startedZoomTwist) ZoomTwist->SetActive(true);
}

void IntroTutorial::DuringZoomPinch() {
    if (!CommonGlobals::duringTutorial || passedTimeSlider) return;
    // A pinch counts only if the hint was on show, so this has to be read before the next line
    // hides it.
    startedZoomTwist |= ZoomTwist->IsActiveSelf();
    ZoomTwist->SetActive(false);
    // One notch of a mouse wheel may be over before the next frame.
    WatchFingers();
}

void IntroTutorial::WatchFingers() {
    if (!CommonGlobals::duringTutorial || !startedZoomTwist || passedTimeSlider) return;
    // Two fingers arm passedZoomTwist, and the first check that finds fewer disarms it and opens
    // the time step. Going from two fingers to one is therefore enough.
    if (Input().fingers.size() >= 2) {
        AUDistanceArrow->SetActive(true);
        passedZoomTwist = true;
    } else if (std::exchange(passedZoomTwist, false)) {
        ShowTimeSlider();
    }
}

void IntroTutorial::ShowTimeSlider() {
    if (!CommonGlobals::duringTutorial) return;
    phase_ = Phase::Time;
    slider->SetActive(warpScript->CurrentStage() == Stage::System);
    SliderArrow->SetActive(true);
    SetActive({InfoButtonArrow, AUDistanceArrow}, false);
}

void IntroTutorial::setPassedTimeSlider(bool value) {
    if (!CommonGlobals::duringTutorial) return;
    passedTimeSlider = value;
    SetActive({AUDistanceArrow, SliderArrow}, false);
    // The exchange lets the rest run once per tour: the first call finds false and goes on, later
    // ones find true and return. If the search has already been passed, the flag is left
    // untouched.
    if (passedSearchButton || std::exchange(runSliderOnce, true)) return;

    std::string& catalogue = CommonGlobals::Instance().TutorialStrings.at(TourText::Catalogue);
    // Written back into the shared strings, because ShowText reads its text from there.
    catalogue = WithCatalogueCounts(catalogue);
    phase_ = Phase::Search;
    StartTask(DelayedPopup(PopupDelaySeconds));
    RaiseEvent("ResetToWelcome");
    SetActive({SearchButton, SearchArrow, ChooseStarArrow, ChooseSystemTypeArrow, SecondSearchArrow, ExploreArrow},
              true);
    LockSearch(true);
    RestrictSystemTypes();
}

void IntroTutorial::LockSearch(bool locked) {
    const Ref<Control> controls[] = {NSButton,
                                     MagButton,
                                     PlanetButton,
                                     DiskButton,
                                     BHButton,
                                     StarName,
                                     StarType,
                                     SpectralType,
                                     Catalog,
                                     Constellation,
                                     realClearSystemFiltersButton,
                                     realResultsBackButton,
                                     realSearchBackButton,
                                     anotherBackButton};
    for (const Ref<Control>& control : controls) control->interactable = !locked;
    for (const Ref<Object>& chip : CommonGlobals::Instance().instantiatedStarSystemTypes)
        chip->Get<Toggle>().interactable = !locked;
    realSearchButton->SetActive(!locked);
    // Even unlocked, the way back is offered only if another scene is loaded.
    backButton->SetActive(!locked && World::Get().SceneCount() > 1);
}

void IntroTutorial::RestrictSystemTypes() {
    if (!IsAt(Phase::Search)) return;
    // Everything is locked first and the guided chip alone is freed below. Chips created since the
    // last lock are covered as well.
    LockSearch(true);
    bool offered = false;
    for (const Ref<Object>& object : CommonGlobals::Instance().instantiatedStarSystemTypes) {
        if (object->name != GuidedSystemType) continue;
        Toggle& chip = object->Get<Toggle>();
        offered = chip.interactable = true;
        // The connection outlives the search step, hence the phase test. Once chosen, the chip is
        // locked so that it cannot be switched off again before the search is sent.
        chip.onSwitchedOn.Connect(*this, [this, &chip] {
            if (!IsAt(Phase::Search)) return;
            realSearchButton->SetActive(true);
            chip.interactable = false;
        });
    }
    // Without the guided chip nothing could bring realSearchButton back, and the tour would be
    // stuck here.
    if (!offered) AbandonSearch();
}

void IntroTutorial::AbandonSearch() {
    if (IsAt(Phase::Search)) SectorPhase();
}

void IntroTutorial::AfterExplore() {
    if (!IsAt(Phase::Search)) return;
    phase_ = Phase::Centre;
    SetActive({ChooseObjectArrow, CenterSubsystem}, true);
    HoldBackControls();
}

void IntroTutorial::SectorPhase() {
    // Set first, so that OnFrame and the centre button, which wait for Centre, cannot start this
    // phase again.
    phase_ = Phase::Sector;
    RaiseEvent("ResetToWelcome");
    SetActive({ChooseObjectArrow, CenterSubsystem, realResultsButton}, false);
    SectorContent->SetActive(true);
    LockSearch(false);
    HoldBackControls();
    warpScript->CheckTutorialPhase();
    StartTask(DelayedPopup(PopupDelaySeconds));
}

void IntroTutorial::AfterSectorExploreOrClosePhase() {
    if (!IsAt(Phase::Sector)) return;
    phase_ = Phase::Closing;
    SectorContent->SetActive(false);
    StartTask(DelayedPopup(PopupDelaySeconds));
}

// The count covers the wait and the window covers the time after it, so IsTalking stays true from
// the call until the popup is closed. The index moves on after the text is shown and thus names
// the next one: the third popup shows 2 and leaves 3, the catalogue text, for AfterPopup.
Task IntroTutorial::DelayedPopup(float value) {
    ++popupsDue_;
    co_await Seconds{value};
    --popupsDue_;
    ShowText();
    ++TutorialStringIndex;
}

void IntroTutorial::ShowText() {
    PopupText->SetText(CommonGlobals::Instance().TutorialStrings.at(TutorialStringIndex));
    SetActive({PopupWindow, PopupText->Owner().Parent()}, true);
    PopupWindow->Get<ContentFitterRefresh>().RefreshContentFitters();
}

void IntroTutorial::AfterPopup() {
    PopupWindow->SetActive(false);
    // Tested before the Closing branch, so that the press which brings up the last text does not
    // also end the tour.
    if (IsAt(Phase::LastWord)) {
        realCloseTutorialButton->Click();
        LogAnalyticsEvent("finished_tutorial");
    } else if (IsAt(Phase::Closing) && popupsDue_ == 0) {
        phase_ = Phase::LastWord;
        ShowText();
    }
}

}  // namespace Zentara::SectorScene::S3
