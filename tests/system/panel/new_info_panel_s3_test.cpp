/*
 * Checks how the info panel hides and restores the sector view (Scene2) and the system view
 * (Scene3), when it offers a comparison, and how it copes with a name that changes during a
 * look-up. HideScenes and ShowScenes work as a pair around whatever the user does in between, so a
 * view entered meanwhile must win over the one that was hidden.
 */
#include "system/panel/new_info_panel_s3.h"

#include <gtest/gtest.h>

#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

using SystemPanelTest = SystemSceneTest;

TEST_F(SystemPanelTest, AHiddenViewComesBackUnlessTheOtherHasTakenItsPlace) {
    Start();
    auto& panel = The<NewInfoPanelS3>();
    const Scene3Globals& globals = Scene3Globals::Instance();
    panel.HideScenes();
    EXPECT_FALSE(globals.Scene3->IsActiveSelf());
    panel.ShowScenes();
    EXPECT_TRUE(globals.Scene3->IsActiveSelf());

    panel.HideScenes();
    // The sector is entered while the panel still hides the views, so bringing back what was
    // hidden would show the wrong one.
    ASSERT_TRUE(Pin().LeaveForSector());
    panel.ShowScenes();
    EXPECT_TRUE(globals.Scene2->IsActiveSelf());
    EXPECT_FALSE(globals.Scene3->IsActiveSelf());
}

// Whichever view was entered last comes back when the panel closes, also when neither was on show as it opened.
TEST_F(SystemPanelTest, TheViewLastEnteredIsTheOneThatComesBack) {
    Start();
    auto& panel = The<NewInfoPanelS3>();
    const Scene3Globals& globals = Scene3Globals::Instance();
    // Switches both views off first, so the answer rests on what was entered last and not on what
    // was visible.
    const auto restored = [&] {
        globals.Scene2->SetActive(false);
        globals.Scene3->SetActive(false);
        panel.ShowScenes();
        return globals.Scene2->IsActiveSelf() ? "sector" : globals.Scene3->IsActiveSelf() ? "system" : "none";
    };
    EXPECT_STREQ(restored(), "system");
    ShowSector();
    EXPECT_STREQ(restored(), "sector");
    Pin().Select(Target("Sirius"));
    RunFor(0.5f);
    Press("Visit");
    RunFor(3);
    EXPECT_STREQ(restored(), "system");
}

TEST_F(SystemPanelTest, OnlyABodyOfTheSystemViewIsCompared) {
    Start();
    const Object& compare = *The<NewInfoPanelS3>().CompareButton;
    Press("Info");
    RunFor(0.5f);
    EXPECT_FALSE(compare.IsActiveSelf()) << "the whole system";
    Pin().Select(Target("Earth"));
    RunFor(0.5f);
    EXPECT_TRUE(compare.IsActiveSelf()) << "a picked planet";

    Press("Visit");
    RunFor(6);
    ASSERT_EQ(Pin().CurrentStage(), Stage::Orbit);
    Press("Info");
    RunFor(0.5f);
    EXPECT_TRUE(compare.IsActiveSelf()) << "the planet of the visit";

    // The visit has to end, and its flight with it, before the sector can be shown.
    Scene3Globals::Instance().WarpOutFromOrbit();
    RunFor(5);
    ShowSector();
    Pin().Select(Target("Sirius"));
    RunFor(0.5f);
    Press("About this");
    RunFor(0.5f);
    EXPECT_FALSE(compare.IsActiveSelf()) << "a system of the sector";
}

TEST_F(SystemPanelTest, TheSystemIsInSightOnceAFlightHasEndedBehindTheSearch) {
    Start();
    Pin().Select(Target("Earth"));
    RunFor(1);
    Press("Visit");
    RunFor(6);
    ASSERT_EQ(Pin().CurrentStage(), Stage::Orbit);
    // The search covers the view before the flight out begins, so the system view has to be
    // switched on behind it.
    Press("Search");
    Scene3Globals::Instance().WarpOutFromOrbit();
    RunFor(5);
    EXPECT_TRUE(Shows("What are you looking for?"));
    EXPECT_TRUE(Scene3Globals::Instance().Scene3->IsActiveSelf());
}

TEST_F(SystemPanelTest, ALookUpThatIsOvertakenGoesOnToTheCurrentObject) {
    Start();
    auto& panel = The<NewInfoPanelS3>();
    int failures = 0;
    panel.onUnavailable.Connect([&failures] { ++failures; });
    Text& current = *CommonGlobals::Instance().InfoPanelCurrentObject;
    current.SetText("Vega");
    // Starts the look-up for Vega. The name changes before any time runs, so Vega's result is
    // already outdated when it comes, and that may neither count as a failure nor be kept.
    panel.ShowInfo();
    current.SetText("Sirius");
    RunFor(0.5f);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(panel.objInfo->NAME, "Sirius");
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
