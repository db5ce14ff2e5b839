/*
 * Checks what the lists draw: the companion pictures of a scripted black hole search, and the
 * figures of the constellations loaded at the start.
 */
#include <gtest/gtest.h>

#include "support/system_scene_test.h"
#include "system/lists/stellar_object_list.h"

namespace Zentara::SectorScene::S3 {
namespace {

using ListsTest = SystemSceneTest;

TEST_F(ListsTest, EachBlackHoleShowsItsOwnCompanion) {
    Start();
    // The companion follows from what else a summary counts: a star by its spectral type, a
    // neutron star as a pulsar, nothing for a lone black hole.
    server.Script({{200, R"({"count": 4, "result": [
        {"SystemSummary": {"Star": 1, "BlackHole": 1}, "SpTypes": {"K": 1}},
        {"SystemSummary": {"BlackHole": 1}},
        {"SystemSummary": {"BlackHole": 1, "NeutronStar": 1}},
        {"SystemSummary": {"Star": 1, "BlackHole": 1}, "SpTypes": {"UKN": 1}}]})"}});
    auto& list = The<StellarObject1ImageAdapter>();
    list.Search();
    RunFor(0.2f);

    std::vector<std::string> companions;
    for (const auto& item : list.Data.Items()) companions.push_back(item.ListImage2.Name());
    EXPECT_EQ(companions, (std::vector<std::string>{"Billboard4", "", "Pulsar", "UnknownStar"}));
}

TEST_F(ListsTest, EveryConstellationHasAFigure) {
    Start();
    ASSERT_EQ(CommonGlobals::constellations.size(), 88u);
    for (const auto& constellation : CommonGlobals::constellations) {
        const Sprite picture = Scene3Globals::Instance().GetTex(constellation->NAME);
        ASSERT_TRUE(picture) << constellation->NAME;
        // A picture can load and still be blank, so more than 100 of its bytes must be at full
        // value.
        EXPECT_GT(std::ranges::count(picture.Pixels().bytes, 255), 100) << constellation->NAME;
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
