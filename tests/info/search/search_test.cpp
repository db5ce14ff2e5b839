/*
 * Drives the search panel by its visible controls and compares the request that the fake server
 * receives with what those controls show. The fixture opens the search; each test then presses
 * controls by name, lets simulated time pass and reads the last request or the screen. Replies are
 * scripted in the order in which the requests take them. The step tables are cumulative: choices
 * stay from one row to the next, so rows cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "info/search/search_system.h"
#include "support/system_scene_test.h"

namespace Zentara::SectorScene::S3 {
namespace {

class SearchTest : public SystemSceneTest {
protected:
    SearchTest() {
        Start();
        // Choosing as many types as are counted sends no filter, and neither does a count of zero,
        // so these sizes must stay above the number of types that a test picks.
        CommonGlobals::SystemTypes.resize(5);
        CommonGlobals::SpTypes.resize(16);
        Use({"Search"});
    }
    void Use(const std::vector<std::string>& controls) {
        for (const std::string& control : controls) {
            // Time passes after the scroll and again after the press, since the next control may
            // appear only as a result of this one.
            ScrollIntoView(control);
            RunFor(0.05f);
            Press(control);
            RunFor(0.7f);
        }
    }
    // The filters of the last request, made legible.
    std::string Sent() const {
        // Array indexes go, so that a list reads as a repeated field: items 0 and 1 of sysSummary
        // both become plain sysSummary. Only the first page's skip and limit are dropped; a later
        // page still shows its own.
        std::string form = ReplaceAll(LastRequest().body, "%20", " ");
        for (const char* index : {"%5b0%5d", "%5b1%5d", "%5b2%5d"}) form = ReplaceAll(form, index, "");
        return ReplaceAll(form, "skip=0&limit=5&", "");
    }
    // The count is pasted in as raw JSON, so a caller can pass a number or a quoted word.
    static FakeServer::Answer Page(const std::string& count) {
        return {200, R"({"query": "q", "result": [{"SystemName": "Vega"}], "count": )" + count + "}"};
    }
    SearchSystem::SearchSystem& Search() const { return The<SearchSystem::SearchSystem>(); }
};

// Every search fails here, so each step goes on from the page that the one before has left.
TEST_F(SearchTest, TheRequestIsWhatTheControlsShow) {
    // Pressing a chosen chip again takes it out: WR, G, K, G leaves W and K.
    const std::pair<std::vector<std::string>, std::string> steps[] = {
        {{"Stars"}, "sysSummary=Star&sysSummary=VariableStar&sysSummary=EnvelopedStar"},
        {{"Kind of star", "Variable stars"}, "sysSummary=VariableStar"},
        {{"Variable stars", "Stars wrapped in gas"}, "sysSummary=EnvelopedStar"},
        {{"Clear Kind of star", "Spectral type", "WR", "G", "K", "G"}, "spTypes=W&spTypes=K"},
        {{"Clear Spectral type", "Constellation", "All within its borders", "Antlia"},
         "extConst=Antlia&constellation=Antlia"},
        {{"Stars of the figure", "Apus"}, "constellation=Apus"},
        {{"Clear Constellation"}, "sysSummary=Star&sysSummary=VariableStar&sysSummary=EnvelopedStar"},
        {{"System type", "Binary system", "Back", "Planets"}, "sysSummary=Planet"},
        {{"Temperature", "Hot", "Gas Giant"},
         "planetType=Gas Giant&giantType=Hot Jupiter&giantType=Ultra hot Jupiter&giantType=Jupiter-like"},
        {{"Barren", "Hot", "Mass class", "Terran"},
         "planetClass=Terran&planetType=Terrestrial&terrestrialType=Barren&zoneClass=Hot"},
        {{"Pulsar planet"}, "sysSummary=NeutronStar&sysSummary=Planet"},
        {{"Clear Planet type"}, "sysSummary=Planet"},
        {{"Back", "Neutron stars", "Type", "Pulsar", "System type", "Binary system"},
         "sysSummary=NeutronStar&componentType=Pulsar&systemType=Binary system"},
        {{"Back", "Disks", "Dust disk", "Debris disk", "Dust disk"}, "sysSummary=Disk&componentType=Debris disk"},
    };
    for (const auto& [controls, filters] : steps) {
        Use(controls);
        Use({"Find"});
        ASSERT_EQ(Sent(), filters) << controls.back();
        ASSERT_FALSE(Search().LoadingAnimation->IsActiveSelf());
    }
}

// Star kinds picked one by one are sent only alone, and stars of every kind limit no other filter. A kind that has
// been cleared is not sent again.
TEST_F(SearchTest, StarKindsGiveWayToOtherFilters) {
    // The picked Variable stars is withheld while G and WR are sent and returns once they are
    // cleared. After Clear Kind of star, clearing K brings back all three kinds instead.
    const std::pair<std::vector<std::string>, std::string> steps[] = {
        {{"Stars", "Kind of star", "Variable stars"}, "sysSummary=VariableStar"},
        {{"Spectral type", "G", "WR"}, "spTypes=G&spTypes=W"},
        {{"Clear Spectral type"}, "sysSummary=VariableStar"},
        {{"Clear Kind of star", "K"}, "spTypes=K"},
        {{"Clear Spectral type"}, "sysSummary=Star&sysSummary=VariableStar&sysSummary=EnvelopedStar"},
    };
    for (const auto& [controls, filters] : steps) {
        Use(controls);
        Use({"Find"});
        ASSERT_EQ(Sent(), filters) << controls.back();
    }
}

// To choose every type that the statistics count is not to filter, and before they are counted nothing is sent.
TEST_F(SearchTest, ChoosingEveryTypeIsNoFilter) {
    const std::string stars = "sysSummary=Star&sysSummary=VariableStar&sysSummary=EnvelopedStar";
    // The number is how many spectral types are counted. With two counted, G alone filters, but G
    // and K together are all of them, so only the star kinds go out.
    const std::tuple<std::size_t, std::vector<std::string>, std::string> steps[] = {
        {2, {"Stars", "Spectral type", "G"}, "spTypes=G"},
        {2, {"K"}, stars},
        {0, {"Clear Spectral type", "M"}, stars},
    };
    for (const auto& [counted, controls, filters] : steps) {
        CommonGlobals::SpTypes.resize(counted);
        Use(controls);
        Use({"Find"});
        ASSERT_EQ(Sent(), filters) << controls.back();
    }
    CommonGlobals::SystemTypes.resize(1);
    Use({"Clear Spectral type", "System type", "Binary system", "Find"});
    EXPECT_EQ(Sent(), stars);
}

TEST_F(SearchTest, PagingWaitsForTheCountAndOutlivesAFailure) {
    // The replies serve, in turn, the search, the follow-up request for its pending count, the
    // failed second page and its repeat. The repeat's count of 0 does not replace the 12.
    server.Script({Page("\"Pending\""), {200, R"({"count": 12})"}, {500}, Page("0")});
    Use({"Disks", "Find"});
    EXPECT_EQ(LastRequest().body, "searchString=q");
    EXPECT_TRUE(Shows("Results 1-5 of 12"));

    // A filter chosen since does not belong to these pages, and the page that failed is asked for again.
    Use({"Back", "Dust disk", "Results", "Next page", "Next page"});
    EXPECT_EQ(Sent(), "skip=5&limit=5&sysSummary=Disk");
    EXPECT_TRUE(Shows("Results 6-10 of 12"));
}

TEST_F(SearchTest, AFailedCountStopsItsSpinner) {
    server.Script({Page("\"Pending\""), {500}});
    Use({"Disks", "Find"});
    EXPECT_TRUE(Shows("Vega"));
    EXPECT_FALSE(Search().LoadingResults->IsActiveSelf());
}

TEST_F(SearchTest, AnAnswerAfterCancelIsIgnored) {
    server.Script({Page("1")});
    Use({"Disks"});
    // Clicked directly, because Use would let 0.7 seconds pass before Cancel.
    Search().SearchButton->Click();
    Search().Cancel();
    RunFor(0.5f);
    EXPECT_FALSE(Shows("Vega"));
    EXPECT_TRUE(FindTouchPoint("Find"));
}

TEST_F(SearchTest, EveryRefreshLeavesOneSetOfSpectralChips) {
    const int chips = Search().StarTypeContent->ChildCount();
    ASSERT_GT(chips, 1);
    // The chips must be replaced and not added to, both on a plain refresh and on one after a
    // reset of the language.
    for (const bool newLanguage : {false, true}) {
        if (newLanguage) Search().ResetLanguage();
        RaiseEvent("Set Nomenclators");
        Frame();
        EXPECT_EQ(Search().StarTypeContent->ChildCount(), chips);
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
