#include "core/records/records.h"
#include "scenes/shared/info_sheet.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

struct PanelTest : RequestTest {
    PanelTest() {
        const BuildScope scope;
        const Scenes::Shell shell = Scenes::AddShell(world.Root(), Scenes::SystemOtherStrings());
        shell.globals.TitleText = Theme::AddValue(shell.hud, "Title");
        panel = world.Root().Add<NewInfoPanel>();
        Scenes::AddInfoSheet(shell, *panel);
        Scenes::FinishShell(shell);
    }
    void Open(const std::string& name) {
        CommonGlobals::Instance().InfoPanelCurrentObject->SetText(name);
        panel->ShowInfo();
        panel->CreateInfoPanelSections();
    }
    void Settle() {
        for (int frame = 0; frame < 4; ++frame, Step()) WaitForHttpCalls(std::chrono::seconds(5));
    }
    static std::string Title() { return CommonGlobals::Instance().TitleText->GetText(); }

    Ref<NewInfoPanel> panel;
};

TEST_F(PanelTest, MissingRecordsGiveEmptySectionsAndComparingTwiceAddsNothing) {
    Open("Earth");
    panel->CreateComparison();
    panel->CreateStatistics();
    panel->ShowChart(1);
    EXPECT_EQ(panel->SystemInfoText->ChildCount() + panel->StatisticsSection->ChildCount(), 0);
    EXPECT_FALSE(panel->NextStatsButton->IsActiveSelf());

    const auto planet = [](const char* name) { return NewRecord(SystemComponent{.NAME = name, .TYPE = "Planet"}); };
    const auto system = NewRecord(ObjectInfo{
        .NAME = "The Solar System", .SYSTEMTYPE = "Single Star", .COMPONENT = {planet("Earth"), planet("Jupiter")}});
    Saves().Save("ObjectInfo", system);
    const auto comparedRows = [this] {
        panel->CreateComparison();
        Step();
        return panel->CompareInfoText->ChildCount();
    };
    Open("Earth");
    EXPECT_EQ(comparedRows(), 0);
    Saves().Save("ObjectInfoSol", system);
    const int rows = comparedRows();
    EXPECT_GT(rows, 0);
    EXPECT_EQ(comparedRows(), rows);
}

TEST_F(PanelTest, OnlyTheLatestIntroductionIsShownAndOnlyUnderItsOwnTitle) {
    Step();
    FakeServer encyclopedia(FakeServer::Protocol::Http);
    Config().englishEncyclopediaAddress = encyclopedia.Address();
    encyclopedia.Script({{200, R"({"query":{"pageids":["7"],"pages":{"7":{"title":"Vega","extract":"A  star."}}}})"}});
    panel->QueryWikipedia("Vega|Vega_(star)");
    Settle();
    EXPECT_EQ(Title() + panel->wikiText->GetText(), "VegaA star.");
    EXPECT_EQ(LastRequest().target, "/ObjectInfo2/Vega");

    panel->QueryWikipedia("Vega");
    CommonGlobals::Instance().TitleText->SetText("Sirius");
    Settle();
    EXPECT_EQ(Title(), "Sirius");

    panel->QueryWikipedia("Vega");
    Config().englishEncyclopediaAddress.clear();
    panel->QueryWikipedia("Alpha_Centauri|x|y");
    Settle();
    EXPECT_EQ(Title() + panel->wikiText->GetText(), "Alpha Centauri");
    EXPECT_FALSE(panel->WikiButton->IsActiveSelf());
}

}  // namespace
}  // namespace Zentara
