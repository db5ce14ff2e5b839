/*
 * Runs the legacy galaxy scene and the transition that leads on to the sector scene, and checks
 * what is listed, centred, captioned, popped up and drawn. Tests start a scene, act by selection,
 * tap or event, let simulated time pass and then read objects, texts or touch points. Saved keys,
 * the screen size and the galactic trees live outside the scene, so a test sets or clears those it
 * relies on.
 */
#include "core/globals/text_indexes.h"
#include "core/shell/popup_text.h"
#include "engine/device/screen.h"
#include "engine/space/camera.h"
#include "galaxy/picking/touch_highlights.h"
#include "legacy/galaxy/regions_grid_adapter.h"
#include "legacy/galaxy/scene1_old.h"
#include "legacy/panel/info_panel_variants.h"
#include "legacy/transition/s1s2_transition.h"
#include "support/legacy_scene_test.h"

namespace Zentara::GalaxyScene::S1OLD {
namespace {

using testing::HasSubstr;
using TransitionScene::S1S2OLD::S1S2Transition;

class LegacyGalaxyTest : public LegacySceneTest {
protected:
    // The trees are static and outlive a scene, so each test starts from empty ones.
    LegacyGalaxyTest() { Scene1GlobalsCommon::GalacticTree = Scene1GlobalsOLD::GalacticTree = {}; }

    void StartGalaxy() {
        Start(SceneName::LegacyGalaxy);
        // The notice that the server is down.
        GoBack();
        RunFor(0.5f);
    }
    Object& Select(const std::string& name) {
        Object& structure = *Scene1GlobalsCommon::Instance().Scene1Parent->Find(name);
        // Clears any earlier selection among the siblings, so that the new one stands alone.
        Scene1GlobalsOLD::DeselectAll(*structure.Parent());
        structure.FindInChildren<Selectable>()->Select();
        RunFor(0.5f);
        return structure;
    }
};

TEST_F(LegacyGalaxyTest, OnAFirstLaunchTheGridFillsAndThePackedTreeDropsTheVersion) {
    Saves().Save("GStructVer", 3);
    StartGalaxy();
    EXPECT_FALSE(Saves().KeyExists("GStructVer"));
    const auto& items = The<Grids::RegionsGridAdapter>().Data.Items();
    const auto listed = [&](const char* name) {
        return std::ranges::count(items, name, &Grids::RegionGridItemModel::ListText);
    };
    EXPECT_EQ(listed("Orion Arm"), 1);
    EXPECT_EQ(listed("Sagittarius Dwarf Spheroidal"), 1);
    EXPECT_EQ(listed("Leo I"), 0);
    for (const auto* touch : world.Root().FindAll<TouchObjectCommon>())
        EXPECT_TRUE(touch->GalObj) << touch->Owner().Parent()->name;
}

TEST_F(LegacyGalaxyTest, ASatelliteComesToTheMiddleAndTheGalaxysNameLeadsBack) {
    StartGalaxy();
    const Object& leo = Select("Leo I");
    EXPECT_LT(glm::length(leo.Position()), 0.01f);

    const Object& milkyWay = leo.Parent()->Child(0);
    // The galaxy's own name is the last child of the first sibling. It shows while a satellite is
    // selected and hides once it has been used to go back.
    const Object& name = milkyWay.Child(milkyWay.ChildCount() - 1);
    ASSERT_TRUE(name.IsActiveSelf());
    name.Get<Selectable>().Select();
    EXPECT_LT(glm::length(milkyWay.Position()), 0.01f);
    EXPECT_FALSE(name.IsActiveSelf());
    EXPECT_FALSE(leo.FindInChildren<Selectable>()->IsSelected());
}

TEST_F(LegacyGalaxyTest, TheCaptionAndTheArrowsFollowTheStructureOnShow) {
    StartGalaxy();
    const Text& caption = *The<InfoPanelS1OLD>().textBelowImage;
    Select("Large Magellanic Cloud");
    EXPECT_FALSE(FindTouchPoint("Previous picture"));
    EXPECT_TRUE(FindTouchPoint("Next picture"));

    Select("Leo I");
    EXPECT_THAT(caption.GetText(), HasSubstr("Leo I."));
    EXPECT_FALSE(FindTouchPoint("Next picture"));
    Select("Perseus Arm");
    EXPECT_FALSE(caption.IsActive());
}

TEST_F(LegacyGalaxyTest, TheSelectionShowsBesideOrAboveThePanelAndComesBackWhenItCloses) {
    for (const ScreenState size : {ScreenState{540, 960}, ScreenState{960, 540}}) {
        Screen() = size;
        StartGalaxy();
        const Object& leo = Select("Leo I");
        RunFor(2);
        // Worked out anew at each call, since the view moves between the two checks.
        const auto seen = [&leo] { return Vec2(Camera::Main()->WorldToScreen(leo.Position())); };
        // The panel stands on the right in landscape, at the bottom in portrait.
        const Rect panel = RectOf(View::Named("InfoPanel")).ScreenRect();
        // The part of the screen that the panel leaves free, measured from the corner at zero. In
        // 540x960 a panel whose top is at 600 would leave 540x600, with its middle at (270, 300).
        const Vec2 room = size.IsLandscape() ? Vec2(panel.min.x, size.height) : Vec2(size.width, panel.min.y);
        EXPECT_LT(glm::distance(seen(), room / 2.0f), 10) << size.width;

        RaiseEvent("HideInfoPanel");
        RunFor(2);
        EXPECT_LT(glm::distance(seen(), Screen().Size() / 2.0f), 1) << size.width;
    }
    // Back to the default size, which the tests after this one start from.
    Screen() = {};
}

TEST_F(LegacyGalaxyTest, TheNewAppPopupShowsAtEverySecondStartUntilItIsRefused) {
    std::vector<bool> shown;
    for (int start = 1; start <= 6; ++start) {
        Start(SceneName::LegacyGalaxy);
        shown.push_back(Scene1GlobalsOLD::Instance().NewAppPopup->IsActiveSelf());
        // Refused only after the fourth start is recorded, so the sixth, which would be due again,
        // is where the refusal shows.
        if (start == 4) Scene1GlobalsOLD::Instance().SaveNewAppPopupPreference();
    }
    EXPECT_THAT(shown, testing::ElementsAre(false, true, false, true, false, false));
}

// A transition's message names the catalogue's counts and goes after ten seconds or a tap; the question whether to
// leave the app stays up until it is answered.
TEST_F(LegacyGalaxyTest, EachMessageGoesByItsOwnRule) {
    Saves().Save("ObjectsCount", 12);
    Saves().Save("SectorsCount", 3);
    Start(SceneName::LegacyTransition);
    const auto steps = [this](const char* popup, float seconds, bool tap) {
        PopupText::CreatePopup(popup);
        RunFor(seconds);
        if (tap) Tap({270, 100});
        RunFor(0.5f);
    };
    steps("TransitionOLD4", 0, false);
    EXPECT_TRUE(Shows("The catalogue holds 12 objects in 3 sectors."));
    // Nine seconds and the half second inside steps make 9.5, still within the ten; the next
    // second passes it.
    steps("TransitionOLD3", 9, false);
    EXPECT_TRUE(Shows(CommonGlobals::Other(OtherString::TransitionStep3)));
    RunFor(1);
    EXPECT_FALSE(Shows(CommonGlobals::Other(OtherString::TransitionStep3)));
    steps("TransitionOLD2", 0, true);
    EXPECT_FALSE(Shows(CommonGlobals::Other(OtherString::TransitionStep2)));
    // Twelve seconds or a tap would each have removed a transition message.
    steps("Exit", 12, true);
    EXPECT_TRUE(Shows(CommonGlobals::Other(OtherString::ExitQuestion)));
}

TEST_F(LegacyGalaxyTest, FourTapsZoomOutAndTheFifthClearsTheCubes) {
    Start(SceneName::LegacyTransition);
    const S1S2Transition& transition = The<S1S2Transition>();
    const Object& eye = transition.mainCamera->Owner();
    const float start = eye.localPosition.z;
    std::vector<std::size_t> drawn;
    for (int tap = 0; tap < 6; ++tap) {
        // Counted before each tap, so the first entry is the untouched scene and the last is what
        // the fifth tap left.
        drawn.push_back(0);
        for (const auto* line : world.Root().FindAll<ScreenLine>())
            drawn.back() += line->IsActive() ? line->points.size() : 0;
        Tap({270, 600});
        RunFor(2.6f);
    }
    // The fourth tap adds no points, 11544 before and after, and the fifth removes them all.
    EXPECT_THAT(drawn, testing::ElementsAre(24, 7464, 10104, 11544, 11544, 0));
    EXPECT_FLOAT_EQ(eye.localPosition.z, start - 1600);

    // The loop made six taps; this seventh one leaves for the sector scene.
    Tap({270, 600});
    Frame();
    EXPECT_EQ(world.SceneName(), SceneName::LegacySector);
    EXPECT_FALSE(Saves().KeyExists("transition"));
}

}  // namespace
}  // namespace Zentara::GalaxyScene::S1OLD
