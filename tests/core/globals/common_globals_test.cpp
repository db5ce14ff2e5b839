/*
 * Tests the globals that scenes share: which scene opens at the start, which instance is the
 * singleton, when a rating is requested, which tip a body gets, and how objects and summary rows
 * are handled. The fixture's world has a start scene that only chooses, and two scenes whose roots
 * carry the globals and a rating prompt. Tests open scenes or act on the current one, let
 * simulated time run, and then look at the world, the log or the saves. Some state is static and
 * outlives a scene, so it is set or cleared by hand.
 */
#include "core/globals/common_globals.h"

#include <gmock/gmock.h>

#include "core/globals/discovery_tips.h"
#include "core/globals/scene_chooser.h"
#include "core/globals/scene_names.h"
#include "core/shell/content_fitter_refresh.h"
#include "core/shell/rating_prompt.h"
#include "engine/scene/events.h"
#include "support/store_test.h"
#include "support/world_test.h"

namespace Zentara {
namespace {

// The globals sit on the root itself, which lets a test tell this instance from one made
// elsewhere.
void BuildWithRating(Object& root) {
    root.Add<CommonGlobals>();
    auto& prompt = root.Add<RatingPrompt>();
    OnEvent("Request rating").Connect(prompt, [&prompt] { prompt.RequestRating(0.1f); });
}

struct GlobalsTest : WorldTest, FreshSaves {
    GlobalsTest()
        : WorldTest({{SceneName::Start, [](Object& root) { root.Add<SceneChooser>(); }},
                     {SceneName::Galaxy, BuildWithRating},
                     {SceneName::System, BuildWithRating}}) {
        // Static flags would carry over from the test before.
        CommonGlobals::firstOpen = true;
        CommonGlobals::sendOnce = false;
    }
    void Open(const char* scene) {
        world.LoadScene(scene);
        // Gives the start scene time to move on to the scene it chose.
        RunFor(0.5f);
    }
};

// "Gone" is no scene of this world, and the start scene would lead back to itself, so both fall
// back to the galaxy.
TEST_F(GlobalsTest, TheStartSceneOpensTheStoredSceneOrElseTheGalaxy) {
    for (const auto& [stored, opened] : {std::pair{SceneName::System, SceneName::System},
                                         {"Gone", SceneName::Galaxy},
                                         {SceneName::Start, SceneName::Galaxy}}) {
        Saves().Save("ChooseScene", stored);
        Open(SceneName::Start);
        EXPECT_EQ(world.SceneName(), opened);
    }
}

TEST_F(GlobalsTest, TheSingletonIsTheFirstOfTheCurrentScene) {
    const Ref<CommonGlobals> made = CommonGlobals::Instance();
    // The start scene adds no globals, yet Instance() returns one, on an object named after the
    // class.
    EXPECT_EQ(made->Owner().name, "CommonGlobals");
    // A second component in the same scene does not take over.
    world.Root().AddChild("Second").Add<CommonGlobals>();
    EXPECT_EQ(&CommonGlobals::Instance(), made.Get());
    // After the change of scene, the one on the new root is the singleton.
    Open(SceneName::Galaxy);
    EXPECT_EQ(&CommonGlobals::Instance().Owner(), &world.Root());
}

TEST_F(GlobalsTest, ARatingIsRequestedTwiceInAllAndNeverDuringTheTour) {
    const auto requests = [this] { return std::count(log.begin(), log.end(), "Requesting rating"); };
    CommonGlobals::duringTutorial = true;
    Open(SceneName::System);
    EXPECT_EQ(requests(), 0);
    CommonGlobals::duringTutorial = false;
    // The scene is not opened again: the request held back by the tour comes once the tour is
    // over.
    RunFor(1);
    EXPECT_EQ(requests(), 1);
    Open(SceneName::Galaxy);
    Open(SceneName::System);
    // Two more scenes were opened, but just one more request was made.
    EXPECT_EQ(requests(), 2);
}

TEST_F(GlobalsTest, AnOnlyPlanetIsFoundAndASeenTipPassesOnToTheNext) {
    const auto planet = NewRecord(SystemComponent{.NAME = "Star b", .TYPE = "Planet", .PLANETTYPE = "Gas Giant"});
    const auto star = NewRecord(SystemComponent{.NAME = "Star", .BASE1 = "UKN", .PULSE = "", .CHILDREN = {planet}});
    // The search starts from a list that holds just the star, so the planet has to be found among
    // its children. An unknown name gives null.
    EXPECT_EQ(CommonGlobals::ParseComponents({star}, "Star b"), planet);
    EXPECT_EQ(CommonGlobals::ParseComponents({star}, "Star c"), nullptr);

    EXPECT_EQ(UnseenTip(*planet)->index, 1);
    EXPECT_EQ(UnseenTip(*star)->index, 0);
    // Marking a tip as seen in the saves brings up the next one that fits the star: first 0, then
    // 5, then none.
    Saves().Save("foundPulse", true);
    EXPECT_EQ(UnseenTip(*star)->index, 5);
    Saves().Save("foundUnknownStar", true);
    EXPECT_FALSE(UnseenTip(*star));
}

// Each kind of body has its tip, and the first rule that holds decides.
TEST_F(GlobalsTest, EveryKindOfBodyHasItsTip) {
    const std::pair<SystemComponent, int> cases[] = {
        {{.NAME = "b", .TYPE = "Planet", .PLANETTYPE = "Earthlike"}, 11},
        {{.NAME = "Star b", .TYPE = "Planet", .PLANETTYPE = "Unknown"}, 13},
        {{.TYPE = "Stellar black hole"}, 10},
        {{.TYPE = "Magnetar"}, 9},
        {{.TYPE = "Soft Gamma Repeater"}, 9},
        {{.TYPE = "Circumbinary disk"}, 6},
        {{.TYPE = "Circumbinary disk", .BASE1 = "UKN"}, 6},
    };
    for (const auto& [body, index] : cases) {
        const auto tip = UnseenTip(body);
        // The next line dereferences the tip, so an empty one must end the test here.
        ASSERT_TRUE(tip) << body.TYPE;
        EXPECT_EQ(tip->index, index) << body.TYPE;
    }
    // The same kind of planet gets tip 1 above under the name "Star b", so the name has a part in
    // the choice.
    EXPECT_FALSE(UnseenTip({.NAME = "b", .TYPE = "Planet", .PLANETTYPE = "Gas Giant"}));
}

// A tip waits three seconds into the visit, shows once, and then never again.
TEST_F(GlobalsTest, ATipShowsOnceAfterThreeSeconds) {
    auto& globals = CommonGlobals::Instance();
    // Fourteen entries cover the indices 0 to 13. Just the one for black holes has a text, so the
    // popup can show it only by the right index.
    globals.TipStrings = std::vector<std::string>(14, "");
    globals.TipStrings[10] = "A black hole";
    Object& popup = world.Root().AddChild("Popup");
    // The popup needs children up to and including the index at which the tip's text is looked up.
    for (int child = 0; child <= CommonGlobals::TipTextChild; ++child) popup.AddChild("Part").Add<Text>();
    popup.Add<ContentFitterRefresh>();
    popup.SetActive(false);
    globals.PopupWindow = popup;
    CommonGlobals::currentObjectInfo = NewRecord(
        ObjectInfo{.COMPONENT = {NewRecord(SystemComponent{.NAME = "Cygnus X-1", .TYPE = "Stellar black hole"})}});
    for (const bool shows : {true, false}) {
        // Closed again before the second round, or the popup of the first would pass for a new
        // one.
        popup.SetActive(false);
        globals.StartTask(globals.CheckTipExists("Cygnus X-1"));
        // 2.9 seconds and then 0.2 more lie on either side of the three-second wait.
        RunFor(2.9f);
        EXPECT_FALSE(popup.IsActiveSelf());
        RunFor(0.2f);
        EXPECT_EQ(popup.IsActiveSelf(), shows);
    }
    EXPECT_EQ(popup.Child(CommonGlobals::TipTextChild).Get<Text>().GetText(), "A black hole");
    EXPECT_TRUE(Saves().Load<bool>("foundBlackHole"));
    // The record is static and would otherwise reach later tests.
    CommonGlobals::currentObjectInfo = nullptr;
}

// In one second, and exactly onto its parent's origin, not past it.
TEST_F(GlobalsTest, AnObjectIsMovedCloserOntoItsParentsOrigin) {
    Object& object = world.Root().AddChild("Far");
    // The distance is 5. Two frames of 0.3 seconds cover 0.6 of it, which leaves 2; the fourth
    // frame passes the full second.
    object.localPosition = {3, 0, 4};
    RunTask(object, CommonGlobals::MoveObjectCloser(object));
    // Long frames, the last of which would carry it past the origin.
    for (int frame = 0; frame < 2; ++frame) world.Step(0.3f);
    EXPECT_NEAR(glm::length(object.localPosition), 2, 0.01f);
    for (int frame = 0; frame < 3; ++frame) world.Step(0.3f);
    EXPECT_EQ(object.localPosition, Vec3(0));
}

TEST_F(GlobalsTest, ASummaryCountsByGroupAndReplacesOrExtendsTheRows) {
    auto& globals = CommonGlobals::Instance();
    globals.PinIcons = SpriteAtlas::Load("assets/icons/pins").sprites;
    // The templates name their objects "n" and "i", by which the loop below tells numbers from
    // images.
    globals.PinObjectNumberTemplate = [](Object& parent) -> Object& {
        return parent.AddChild("n").Add<Text>().Owner();
    };
    globals.PinObjectImageTemplate = [](Object& parent) -> Object& {
        return parent.AddChild("i").Add<Image>().Owner();
    };
    Object& header = world.Root().AddChild("Header");
    ObjectList rows;
    globals.CreatePinInfo(header, rows, {{"Magnetar", 1}}, 0);
    // The last argument 0 replaces the magnetar's row, while the 1 in the next call adds to the
    // rows. The three kinds here share one number and one image, and that number is 3, not their
    // sum of 4.
    globals.CreatePinInfo(header, rows, {{"Star", 1}, {"VariableStar", 2}, {"Xray", 1}}, 0);
    globals.CreatePinInfo(header, rows, {{"Disk", 2}}, 1);
    Step();
    std::vector<std::string> shown;
    for (const Object* row : header.Children()) {
        shown.push_back(row->name == "n" ? row->Get<Text>().GetText() : row->Get<Image>().sprite.Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre(" 3", "singleStar", " 2", "Debris"));
    // Widths count characters, not bytes: "äb" is 2 wide, and of the 3 spaces the odd one goes to
    // the right.
    EXPECT_EQ(CommonGlobals::PadBoth("äb", 5), " äb  ");
}

}  // namespace
}  // namespace Zentara
