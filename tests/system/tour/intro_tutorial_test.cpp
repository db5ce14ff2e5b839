/*
 * Walks the guided tour by pressing controls by their captions and checks the texts, hints and
 * restrictions it puts up. The fixture replays the tour and skips ahead to the search, from where
 * most cases press their way on.
 */
#include "system/tour/intro_tutorial.h"

#include <gtest/gtest.h>

#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

class TourTest : public SystemSceneTest {
protected:
    void StartAtTheSearch() {
        Start();
        The<IntroTutorial>().ReplayTutorial();
        RunFor(1);
        // Counts the slider step as passed, so the tour moves on without the slider being dragged.
        The<IntroTutorial>().setPassedTimeSlider(true);
        RunFor(2.5f);
    }
    void Use(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Press(control);
            // The next control may appear only once the scene has run for a while.
            RunFor(0.7f);
        }
    }
};

TEST_F(TourTest, TheCountsComeFromTheirRowsAndMissingOnesAreZero) {
    // Distinct powers of two tell which rows went into a sum: 7 is 1 + 2 + 4, and 16 turns up
    // nowhere, so its row feeds none of the five counts.
    for (const int count : {1, 2, 4, 8, 16, 32})
        CommonGlobals::StellarObjects.push_back(std::make_shared<DBStats>("", count));
    EXPECT_EQ(WithCatalogueCounts("{0} {1} {2} {3} {4}"), "7 0 8 0 32");
}

TEST_F(TourTest, AHitThatCannotBeOpenedLeadsOnToTheSectors) {
    StartAtTheSearch();
    // The first reply gives the search its one hit; the second makes opening that hit fail.
    server.Script({{200, R"({"count": 1, "result": [{"SystemName": "Nowhere"}]})"}, {500}});
    Use({"Continue", "Search", "Stars", "System type", "Quaternary system", "Find", "Explore", "OK"});
    RunFor(2);
    Use({"Continue"});
    EXPECT_TRUE(Shows("Open the map of this sector"));
}

TEST_F(TourTest, NewChipsAreRestrictedLikeTheOld) {
    StartAtTheSearch();
    RaiseEvent("Set Nomenclators");
    Use({"Continue", "Search", "Stars", "System type"});
    EXPECT_FALSE(FindTouchPoint("Binary system"));
    Use({"Quaternary system"});
    EXPECT_TRUE(FindTouchPoint("Find"));
}

TEST_F(TourTest, AHintHidesNoControlBesideTheOneItPointsAt) {
    Start();
    The<IntroTutorial>().ReplayTutorial();
    RunFor(1);
    The<IntroTutorial>().ShowTimeSlider();
    RunFor(1);
    const auto labels = VisibleLabels();
    const auto hint = std::ranges::find(labels, "Drag the slider to speed up time", &VisibleLabel::text);
    // Must stop the test when the hint is missing, as the loop dereferences the iterator.
    ASSERT_NE(hint, labels.end());
    for (const VisibleControl& control : VisibleControls())
        EXPECT_FALSE(control.rect.Overlaps(hint->rect.Grown(8))) << control.name;
}

TEST_F(TourTest, TheTourEndsWithItsScene) {
    StartAtTheSearch();
    Start();
    // The flag is static, so it would outlast the scene if nothing cleared it.
    EXPECT_FALSE(CommonGlobals::duringTutorial);
    EXPECT_TRUE(FindTouchPoint("Take the tour"));
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
