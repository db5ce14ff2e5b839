#pragma once

#include <string>

#include "core/globals/common_globals.h"
#include "engine/ui/toggle.h"
#include "system/pin/system_warp_pin.h"

namespace Zentara::SectorScene::S3 {

// The positions in TutorialStrings, which are shown in this order.
namespace TourText {
enum : int { Search, Sectors, Farewell, Catalogue };
}

// What the guided search looks for.
inline constexpr std::string_view GuidedSystemType = "Quaternary system";

// The guided tour of a first visit. It shows the arrows of the step at hand and locks what would lead away from it.
// While the tour is off, its steps do nothing.
class IntroTutorial : public Component {
public:
    bool startedZoomTwist = false;

    Ref<SystemWarpPin> warpScript;
    Ref<Object> PopupWindow;
    // Its parent is the popup's body.
    Ref<Text> PopupText;
    Ref<Button> PopupOkButton;

    // Every arrow. A replayed tour starts with the entry FirstArrow.
    ObjectList ArrowList;
    static constexpr int FirstArrow = 6;
    // Its child 0's child 0 is its caption.
    Template threeDarrow;
    Ref<Object> WarpToText, CompareArrow, CloseArrow, StatisticsArrow, ExitOrbitArrow, ZoomTwist, SliderArrow,
        InfoButtonArrow, AUDistanceArrow, SearchArrow, ChooseStarArrow, ChooseSystemTypeArrow, SecondSearchArrow,
        ExploreArrow, ChooseObjectArrow, CenterSubsystem, SectorContent;

    // `SearchButton` opens the search and `realSearchButton` sends it; `backButton` leaves for the galaxy.
    Ref<Object> slider, SearchButton, realSearchButton, realResultsButton, ExitSystemButton, backButton;
    Ref<Button> NSButton, MagButton, PlanetButton, DiskButton, BHButton;
    Ref<Button> realClearSystemFiltersButton, realResultsBackButton, realSearchBackButton, anotherBackButton;
    Ref<Button> realExploreButton, realCenterButton, realCloseTutorialButton, realExitOrbitButton;
    Ref<Toggle> StarName, StarType, SpectralType, Catalog, Constellation;

    void setTutorial(bool value);
    void setPassedSearchButton(bool value) { passedSearchButton = value; }
    void SkipTutorial();
    void ReplayTutorial();
    // Back to the Solar System, with every control free.
    void ResetScene();
    void DeactivateTutorialIcons();

    // The steps, in their order.
    void Create3DArrow(const std::string& name);
    void DestroyArrow();
    void ShowCompareArrow() { ShowArrow(*CompareArrow); }
    void ShowStatisticsArrow() { ShowArrow(*StatisticsArrow); }
    void ShowCloseArrow() { ShowArrow(*CloseArrow); }
    void ExitOrbitPhase() { ShowArrow(*ExitOrbitArrow); }
    void BackToSystemPhase();
    void DuringZoomPinch();
    void ShowTimeSlider();
    void setPassedTimeSlider(bool value);
    void AfterSectorExploreOrClosePhase();

    void CheckIfInOrbit();
    // Hides again what the pin has just shown for a new stage, where the tour has not come to it yet.
    void HoldBackControls();
    // Leaves the quaternary systems as the only ones to search for. New chips need this again.
    void RestrictSystemTypes();
    // Goes on with the sectors when the search cannot be had.
    void AbandonSearch();
    // A text is on show, or about to be.
    bool IsTalking() const { return popupsDue_ > 0 || PopupWindow->IsActiveSelf(); }

protected:
    void OnCreate() override;
    void OnStart() override { sceneIsUp_ = true; }
    void OnFrame() override;
    void OnDestroy() override { CommonGlobals::duringTutorial = false; }

private:
    enum class Phase { Visit, Time, Search, Centre, Sector, Closing, LastWord };

    bool IsAt(Phase phase) const { return CommonGlobals::duringTutorial && phase_ == phase; }
    static void ShowArrow(Object& arrow);
    void WatchFingers();
    void LockSearch(bool locked);
    void AfterExplore();
    void SectorPhase();
    void AfterPopup();
    void ShowText();
    Task DelayedPopup(float value);

    Phase phase_ = Phase::Visit;
    bool passedZoomTwist = false, passedTimeSlider = false, passedSearchButton = false, runSliderOnce = false;
    int TutorialStringIndex = 0;
    Ref<Object> instantiated3DArrow;
    int popupsDue_ = 0;
    bool sceneIsUp_ = false;
};

// Fills in the numbers of stars, planets, black holes, neutron stars and magnetars. Missing statistics count as 0.
std::string WithCatalogueCounts(const std::string& format);

}  // namespace Zentara::SectorScene::S3
