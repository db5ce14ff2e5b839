/*
 * Drives a real info panel, built on the shared shell, through opening, comparing, scrolling,
 * introductions and charts. The records come from the saved keys ObjectInfo and ObjectInfoSol, and
 * the name of the object to show goes through a text in CommonGlobals that the panel reads when it
 * opens. Much of the work finishes in later frames or after network replies, so the tests step,
 * run or settle before they look. Positions are read after a layout pass.
 */
#include "core/records/records.h"
#include "engine/device/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "info/panel/statistics_pages.h"
#include "scenes/shared/info_sheet.h"
#include "scenes/system/bodies/body_sprites.h"
#include "support/request_test.h"

namespace Zentara {
namespace {

// Builds a shell with the panel and its sheet for each test. The screen is reset first because it
// is global and a chart test changes its size.
struct PanelTest : RequestTest {
    PanelTest() {
        Screen() = {};
        const BuildScope scope;
        const Scenes::Shell shell = Scenes::AddShell(world.Root(), Scenes::SystemOtherStrings());
        // The title is set up by hand here, since the introductions write to it and Title() reads
        // it back.
        shell.globals.TitleText = Theme::AddValue(shell.hud, "Title");
        panel = world.Root().Add<NewInfoPanel>();
        Scenes::AddInfoSheet(shell, *panel);
        Scenes::FinishShell(shell);
    }
    // ShowInfo takes no name, so the current object's text has to be set before it is called.
    void Open(const std::string& name) {
        CommonGlobals::Instance().InfoPanelCurrentObject->SetText(name);
        panel->ShowInfo();
        panel->CreateInfoPanelSections();
    }
    // The step stands in the loop's increment, so each of the four rounds waits for open calls
    // first and then runs a frame. A call that one frame starts is thus waited for in the next
    // round.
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
    // Moving to the next chart is tried with no chart at all, which must leave the section empty.
    panel->ShowChart(1);
    // Counts cannot be negative, so a sum of 0 means that both are empty.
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
    // The object's record is there, but the reference body comes from the separate Solar System
    // record, which is not saved yet.
    EXPECT_EQ(comparedRows(), 0);
    Saves().Save("ObjectInfoSol", system);
    const int rows = comparedRows();
    EXPECT_GT(rows, 0);
    // Compared again without reopening, so the old rows must have made way for the new ones.
    EXPECT_EQ(comparedRows(), rows);
}

// A tap on a body's icon brings the end of the panel, where its facts are, into view.
TEST_F(PanelTest, ABodysFactsAreScrolledToTheEnd) {
    // Twelve icons and a full set of facts make the content taller than its view, so that there is
    // something to scroll.
    RecordList<SystemComponent> bodies;
    for (const char* name : {"A", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}) {
        bodies.push_back(NewRecord(SystemComponent{
            .NAME = name, .TYPE = "Planet", .RADIUS_EARTH = 2, .MASS_EARTH = 3, .EST_TEMPERATURE = 300}));
    }
    Saves().Save(
        "ObjectInfo",
        NewRecord(ObjectInfo{.NAME = "Kepler-90", .SYSTEMTYPE = "Single Star", .DISTANCE_PC = 3, .COMPONENT = bodies}));
    Open("Kepler-90");
    Step();
    panel->ComponentsContent->Children().back()->Get<Button>().Click();
    RunFor(1);
    // Without this the next check would also hold for a panel that cannot scroll, with 0 on both
    // sides.
    EXPECT_GT(panel->InfoPanelContent->MaxOffset(), 0);
    EXPECT_EQ(panel->InfoPanelContent->Offset(), panel->InfoPanelContent->MaxOffset());
}

// The last introduction to arrive names the panel, whatever named it meanwhile.
TEST_F(PanelTest, OnlyTheLatestIntroductionIsShownAndItTitlesThePanel) {
    Step();
    // A second server plays the encyclopedia, apart from the one that the fixture provides.
    FakeServer encyclopedia(FakeServer::Protocol::Http);
    Config().englishEncyclopediaAddress = encyclopedia.Address();
    encyclopedia.Script({{200, R"({"query":{"pageids":["7"],"pages":{"7":{"title":"Vega","extract":"A  star."}}}})"}});
    panel->QueryWikipedia("Vega|Vega_(star)");
    Settle();
    // Title and text are checked in one string: "Vega" followed by the extract, whose double space
    // has been tidied to one.
    EXPECT_EQ(Title() + panel->wikiText->GetText(), "VegaA star.");
    // The catalogue is asked for the part before the first bar.
    EXPECT_EQ(LastRequest().target, "/ObjectInfo2/Vega");

    panel->QueryWikipedia("Vega");
    CommonGlobals::Instance().TitleText->SetText("Sirius");
    Settle();
    EXPECT_EQ(Title(), "Vega");

    // This query is still under way when the next one starts. If its answer were let through, it
    // would put "Vega" back in the title.
    panel->QueryWikipedia("Vega");
    Config().englishEncyclopediaAddress.clear();
    panel->QueryWikipedia("Alpha_Centauri|x|y");
    Settle();
    // With no encyclopedia to ask, the title comes from the query's first part, its underscore
    // turned into a space, and the text stays empty.
    EXPECT_EQ(Title() + panel->wikiText->GetText(), "Alpha Centauri");
    EXPECT_FALSE(panel->WikiButton->IsActiveSelf());
}

// Whatever the page and the screen's orientation, a chart's bars start just under its title and the chart ends with
// its last bar.
TEST_F(PanelTest, ChartsLeaveNoBlankBandAboveOrBelowTheirBars) {
    using G = CommonGlobals;
    // Eight rows, of which the first names a kind of star, as the lists of kinds tell a body's kind.
    const auto rows = [](const char* kind) {
        // The first bar is a hundred times as long as the others, and the last row has one long
        // word as its name, so both bar length and word fitting are put to the test.
        RecordList<DBStats> made{NewRecord(DBStats(kind, 90000))};
        for (const char* type : {"O", "B", "A", "F", "G", "K", "Bedeckungsveränderlicher"})
            made.push_back(NewRecord(DBStats(type, 900)));
        return made;
    };
    // Pointers to the static lists, so that one loop can fill, clear and restore them. The copies
    // in kept follow the same order, which the restoring loop at the end relies on.
    const std::array lists{&G::SystemTypes, &G::StellarObjects, &G::VariableStarTypes, &G::StarTypes, &G::SpTypes};
    std::vector<RecordList<DBStats>> kept;
    for (RecordList<DBStats>* list : lists)
        kept.push_back(std::exchange(*list, rows(list == &G::VariableStarTypes ? "Cepheid" : "Star")));
    // Between them, the two bodies have every page of bars.
    const auto body = [](const char* name, const char* type) {
        return NewRecord(SystemComponent{.NAME = name, .TYPE = type, .BASE1 = "G"});
    };
    Saves().Save("ObjectInfo", NewRecord(ObjectInfo{.NAME = "Pair",
                                                    .SYSTEMTYPE = "Binary system",
                                                    .COMPONENT = {body("V", "Cepheid"), body("S", "Star")}}));
    Interface interface;
    for (const Vec2 size : {Vec2(540, 960), Vec2(960, 540)}) {
        Screen().width = static_cast<int>(size.x), Screen().height = static_cast<int>(size.y);
        for (const char* name : {"V", "S"}) {
            Open(name);
            Step();
            panel->StatisticsButton->Get<Toggle>().SetOn(true);
            // Worked out from the same record, name and orientation as the panel's own, so the
            // loop below visits each page once.
            const auto pages = StatisticsPages(*panel->objInfo, name, Screen().IsLandscape()).size();
            for (std::size_t page = 0; page < pages; ++page) {
                // Switching the statistics on already shows the first page.
                if (page > 0) panel->ShowChart(1);
                interface.LayOut();
                // The chart of the page before must be gone, or the bars below would be taken from
                // it.
                ASSERT_EQ(panel->StatisticsSection->ChildCount(), 1);
                const auto& bars = panel->StatisticsSection->Child(0).Children();
                ASSERT_EQ(bars.size(), 8);
                const Rect first = RectOf(*bars.front()).ScreenRect(), last = RectOf(*bars.back()).ScreenRect();
                // Screen y grows downward, so max.y is the title's lower edge and min.y of the
                // first bar its upper one. The gap between them may be at most one bar high.
                const float title = RectOf(*panel->ChartTitle->Owner().Parent()->Parent()).ScreenRect().max.y;
                const float end = RectOf(*panel->StatisticsSection).ScreenRect().max.y;
                const std::string where = std::string(name) + " " + std::to_string(page) + " " +
                                          (Screen().IsLandscape() ? "landscape" : "portrait");
                EXPECT_LE(first.min.y - title, first.Height()) << where;
                EXPECT_LE(end - last.max.y, first.Height()) << where;
                // Each bar has the same length to fill, or their lengths would not compare.
                const auto track = [](const Object* category) {
                    const Rect bar = RectOf(category->Child(1)).ScreenRect();
                    return std::pair(bar.min.x, bar.max.x);
                };
                for (const Object* category : bars) EXPECT_EQ(track(category), track(bars.front())) << where;
                // A name has the room to keep each of its words whole.
                Text& name = *bars.back()->FindInChildren<Text>();
                const TextStyle& style = name.Style();
                // Fits the shown text again, with its own sizes, line limit and width less
                // padding, because the fitted lines tell whether a word was split.
                const FittedText fitted = FitText(name.Shaped(), {style.size, style.minSize, style.maxLines},
                                                  name.GetRect().Size().x - style.padding.Total().x);
                EXPECT_FALSE(std::ranges::any_of(fitted.lines, &TextLine::splitsWord)) << where;
            }
            // Switched off so that setting it on for the next body is a change again.
            panel->StatisticsButton->Get<Toggle>().SetOn(false);
        }
    }
    // Out of reach of the catalogue, a page has no rows, and its chart leaves the room to the notice that says so.
    for (RecordList<DBStats>* list : lists) list->clear();
    panel->StatisticsButton->Get<Toggle>().SetOn(true);
    interface.LayOut();
    EXPECT_EQ(RectOf(panel->StatisticsSection->Child(0)).ScreenRect().Height(), 0);
    // The lists are shared by the whole program, so later tests would otherwise find them empty.
    for (std::size_t i = 0; i < lists.size(); ++i) *lists[i] = kept[i];
}

// A giant planet of no known kind keeps the picture of the icon's template, which shows a giant.
TEST_F(PanelTest, AGiantOfNoKnownKindShowsTheTemplatesPicture) {
    const auto giant = NewRecord(SystemComponent{.NAME = "b", .TYPE = "Planet", .PLANETTYPE = "Ice Giant"});
    Saves().Save("ObjectInfo", NewRecord(ObjectInfo{.NAME = "Far", .SYSTEMTYPE = "Single Star", .COMPONENT = {giant}}));
    Open("Far");
    Step();
    // Stops here if the icon is missing, as the lines below reach into the first child.
    ASSERT_EQ(panel->ComponentsContent->ChildCount(), 1);
    const Image& picture =
        *panel->ComponentsContent->Child(0).Child(ComponentIconPart::Picture).FindInChildren<Image>();
    // IconPicture names no sprite for such a body, so what shows is the sprite that the template
    // brought along.
    EXPECT_EQ(picture.sprite, NamedBodySprite("icon_jovian"));
}

}  // namespace
}  // namespace Zentara
