/*
 * Builds the search sheet and wires it to the rest of the scene: a page of tiles for the kinds of
 * object, a page of filters for some of them, and a page of results. One component decides which
 * page is visible, and the search component does the searching; they are joined by button clicks
 * and named events. The search component comes first because the pages are built around it, and
 * the filter pages must be registered before the first step is shown. Hiding the sheet cancels the
 * search.
 */
#include "scenes/system/search/search_sheet.h"

#include "core/languages/languages.h"
#include "engine/scene/events.h"
#include "scenes/system/search/remnant_sheet.h"
#include "scenes/system/search/results_page.h"
#include "scenes/system/search/search_pictures.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;
using Search = SearchSystem::SearchSystem;

// Leads from the kinds of object to the filters of one, on to the results, and back.
class Pages : public Component {
public:
    enum class Step { Kinds, Filters, Results };

    Ref<Search> search;
    Ref<Text> title, kindTitle;
    Ref<Object> scroll, results;
    Ref<Button> backToKinds, backToFilters;
    // Filled by LeadTo. A page that is not in this list is neither reset by Choose nor switched on
    // or off by ShowFilters.
    std::vector<FilterPage> filters;

    // Sets both the visible and the hidden parts for a step, so it can be called from any other
    // step. It leaves the choice of filter column alone except on the way to the kinds, so going
    // back from the results finds the same filters.
    void Show(Step step) {
        search->MainContent->SetActive(step == Step::Kinds);
        search->CheckMainContent();
        search->ResetPosition();
        title->Owner().SetActive(step == Step::Kinds);
        kindTitle->Owner().SetActive(step != Step::Kinds);
        backToKinds->Owner().SetActive(step == Step::Filters);
        backToFilters->Owner().SetActive(step == Step::Results);
        scroll->SetActive(step != Step::Results);
        results->SetActive(step == Step::Results);
        // Stays on after the user goes back to the filters, as a way to return to the results.
        // Choose switches it off, because those results belong to the earlier choice.
        if (step == Step::Results) search->ResultsButton->SetActive(true);
        if (step == Step::Kinds) ShowFilters(nullptr);
    }

    void ShowKinds() {
        search->Cancel();
        Show(Step::Kinds);
    }

    // Starts afresh even when the same kind is chosen again. The heading copies the tile's caption
    // at the moment of the click, so it reads as the tile does then. The column is picked
    // separately, since Show does not know which one belongs to the kind.
    void Choose(const std::string& kind, const Text& caption, const Object& page) {
        for (const FilterPage& each : filters) each.Reset();
        search->setSystemSummary(kind);
        search->ResultsButton->SetActive(false);
        kindTitle->SetText(caption.GetText());
        ShowFilters(&page);
        Show(Step::Filters);
    }

    // False when there is no step to go back to, or it is locked.
    bool StepBack() const {
        for (const Ref<Button>& back : {backToKinds, backToFilters}) {
            if (!back->Owner().IsActiveSelf() || !back->interactable) continue;
            // Show leaves at most one of the two buttons active. Clicking it, instead of calling
            // Show, runs the handlers connected to it, which also cancel the search.
            back->Click();
            return true;
        }
        return false;
    }

protected:
    // A translation may arrive after the nomenclators, whose chips then have to be labelled again.
    void OnFrame() override {
        // Stores the current language and compares the previous one with it in a single step, so
        // each change is acted on once. After a change from "en" to "de" the next frame compares
        // "de" with "de" and returns.
        if (std::exchange(language_, Languages::language) == Languages::language) return;
        search->ResetLanguage();
        // The handlers in BindEvents also reset the filters and return to the kinds, so a change
        // of language leaves any open page of filters or results.
        RaiseEvent("Set Nomenclators");
    }

private:
    void ShowFilters(const Object* page) {
        for (const FilterPage& each : filters) each.column.SetActive(&each.column == page);
    }

    std::string language_ = Languages::language;
};

Search& AddSearchComponent(const Sheet& sheet, const SystemButtons& buttons) {
    auto& search = sheet.view.Owner().Add<Search>();
    search.SearchIcons = ChipIcons();
    search.StarTypeItemTemplate = AddSpectralTile;
    search.HorizontalItemTemplate = AddListChip;
    search.SquareItemTemplate = [](Object& parent) -> Object& { return AddChip(parent, Dynamic()).Owner(); };
    search.VisitS2Button = buttons.visitSystem.Owner();
    search.SearchContent = RectOf(sheet.body);
    search.MainContent = AddFlow(sheet.body, "Kinds", {.spacing = Space::Medium, .cellWidth = 180});
    search.LoadingAnimation = AddSpinner(sheet.header, 28).Owner();
    search.LoadingAnimation->SetSiblingIndex(1);
    search.LoadingAnimation->SetActive(false);

    search.ButtonHolder = sheet.footer;
    search.ResultsButton = AddButton(sheet.footer, "Results", Emphasis::Secondary, "list").Owner();
    search.SearchButton = AddButton(sheet.footer, "Find", Emphasis::Primary, "search");
    search.SearchButton->onClick.Connect([&search] {
        // Locked before the search starts, so that a second tap cannot start another.
        search.SearchButton->interactable = false;
        search.Search(0);
    });
    return search;
}

Button& AddBackButton(const Sheet& sheet) {
    Button& back = AddIconButton(sheet.header, "Back", "arrow_back");
    back.Owner().SetSiblingIndex(0);
    return back;
}

Pages& AddPages(const Sheet& sheet, Search& search, const ResultsPage& results) {
    auto& pages = sheet.view.Owner().Add<Pages>();
    pages.search = search;
    pages.title = sheet.title;
    pages.kindTitle = Grow(AddValue(sheet.header, "Kind", Type::Title));
    // This title and then the two back buttons are each moved to index 0, so the last one added
    // stands first: `backToFilters`, `backToKinds`, the kind's title, then what the header held
    // before.
    pages.kindTitle->Owner().SetSiblingIndex(0);
    pages.scroll = sheet.scroll.Owner();
    pages.results = results.column;
    pages.backToKinds = AddBackButton(sheet);
    pages.backToFilters = AddBackButton(sheet);

    pages.backToKinds->onClick.Connect(pages, &Pages::ShowKinds);
    pages.backToFilters->onClick.Connect(search, &Search::Cancel);
    pages.backToFilters->onClick.Connect([&pages] { pages.Show(Pages::Step::Filters); });
    search.ResultsButton->Get<Button>().onClick.Connect([&pages] {
        pages.Show(Pages::Step::Results);
        pages.search->ButtonHolder->SetActive(false);
    });
    return pages;
}

Button& AddKind(Search& search, const char* caption, std::string_view body, Color tint = Colors::White) {
    Object& tile = AddNightTile(*search.MainContent, caption, body, tint);
    // Replaces the minimum height that AddNightTile has set, with taller tiles in portrait.
    tile.Add<OrientationWatcher>(
        [&tile](bool landscape) { RectOf(tile).SetHints({.minHeight = landscape ? 132.0f : 212.0f}); });
    Button& button = MakeButton(tile);
    CaptionOf(button).SetStyle(Centered(Lines(Type::Strong, 1)));
    return button;
}

// The handler keeps a reference to the column and not to `page`, which may be a temporary that is
// gone after the call. The list gets its own copy of the page. `tile` and `pages` are held by
// reference too and must live as long as the handler.
Button& LeadTo(Button& tile, Pages& pages, const char* kind, const FilterPage& page) {
    pages.filters.push_back(page);
    tile.onClick.Connect([&tile, &pages, kind, &column = page.column] { pages.Choose(kind, CaptionOf(tile), column); });
    return tile;
}

// The back key goes through the pages before it closes the sheet.
void BindBackKey(View& sheet, const Pages& pages) {
    View& key = AddArea(*sheet.Owner().Parent(), "Search back key").Add<View>();
    // The sheet itself no longer reacts to the back key. A second view, shown and hidden together
    // with it, takes the key instead.
    sheet.hideOnBack = false;
    sheet.onShow.Connect(key, &View::Show);
    sheet.onHide.Connect(key, &View::Hide);
    // After a step back `key` is shown again to wait for the next press; with no step left, the
    // sheet closes. IsShown is asked first because closing the sheet hides `key` as well, and that
    // must not turn a page.
    key.onHide.Connect([&] { sheet.IsShown() && pages.StepBack() ? key.Show() : sheet.Hide(); });
}

void BindEvents(View& view, Pages& pages) {
    Search& search = *pages.search;
    // New chips are not chosen, so whatever was chosen with the old ones goes.
    OnEvent("Set Nomenclators").Connect(pages, &Pages::ShowKinds);
    // Connected between the return to the kinds and SetNoms, so the old choices are dropped before
    // the search is handed the new nomenclators.
    OnEvent("Set Nomenclators").Connect([&pages] {
        for (const FilterPage& page : pages.filters) page.Reset();
    });
    OnEvent("Set Nomenclators").Connect(search, &Search::SetNoms);
    OnEvent("Trigger Nomenclators").Connect(search, &Search::ResetLanguage);
    OnEvent("ShowResults").Connect([&pages] { pages.Show(Pages::Step::Results); });
    OnEvent("Hide Search Button Holder").Connect([&search] { search.ButtonHolder->SetActive(false); });
    OnEvent("ResetToWelcome").Connect(pages, &Pages::ShowKinds);
    OnEvent("ResetToWelcome").Connect(view, &View::Hide);
    ShowPopupOn("Show Notification SearchOffline", "SearchOffline");
    ShowPopupOn("Show Notification NoObjects", "NoObj");
    view.onHide.Connect(search, &Search::Cancel);
}

void BindFlights(View& view, SystemWarpPin& pin, NewInfoPanelS3& infoPanel) {
    pin.onStage.Connect([&view](Stage stage) {
        if (stage != Stage::System && stage != Stage::Leaving) view.Hide();
    });
    // A system that comes back from an orbit behind the open search stays out of sight until the camera is at rest.
    pin.onBackInSystem.Connect([&view, &infoPanel] {
        if (view.IsShown()) infoPanel.HideScenes();
    });
    // ShowScenes is the counterpart of HideScenes above. It is tied to both a change of stage and
    // the closing of the sheet, so the scenes do not stay hidden whichever comes first.
    pin.onStage.Connect(infoPanel, &NewInfoPanelS3::ShowScenes);
    view.onHide.Connect(infoPanel, &NewInfoPanelS3::ShowScenes);
}

}  // namespace

SearchSheet AddSearch(const SystemParts& parts, const SystemButtons& buttons, NewInfoPanelS3& infoPanel) {
    parts.globals.Constellations = ConstellationPictures();
    const Sheet sheet = AddSheet(parts.shell.sheets, "SearchView", "What are you looking for?", {.fitContent = false});
    Search& search = AddSearchComponent(sheet, buttons);
    const ResultsPage results = AddResultsPage(sheet.view.Owner(), search);
    Pages& pages = AddPages(sheet, search, results);
    const FilterPage starPage = AddStarPage(sheet.body, search);

    Button& stars = AddKind(search, "Stars", "Billboard4", Color::Rgb(0xFFDF94));
    Button& planets = AddKind(search, "Planets", "icon_saturn");
    Button& neutronStars = AddKind(search, "Neutron stars", "Pulsar");
    Button& disks = AddKind(search, "Disks", "icon_debris");
    Button& blackHoles = AddKind(search, "Black holes", "BlackHole");
    Button& magnetars = AddKind(search, "Magnetars", "Magnetar");

    // Braced initialisers run from left to right, so the pages for planets, neutron stars and
    // disks are added in that order, after the star page. Black holes and magnetars have no filter
    // page here; their tiles are passed to AddRemnantSheet.
    const SearchSheet made{
        .search = search,
        .view = sheet.view,
        .open = AddRoundButton(parts.hud.bar, "Search", "search"),
        .stars = LeadTo(stars, pages, "Star", starPage),
        .planets = LeadTo(planets, pages, "Planet", AddPlanetPage(sheet.body, search)),
        .neutronStars = LeadTo(neutronStars, pages, "NeutronStar", AddNeutronStarPage(sheet.body, search)),
        .disks = LeadTo(disks, pages, "Disk", AddDiskPage(sheet.body, search)),
        .blackHoles = blackHoles,
        .magnetars = magnetars,
        .starPage = starPage,
        .backToKinds = *pages.backToKinds,
        .backToFilters = *pages.backToFilters,
        .backFromList = AddRemnantSheet(parts, buttons, sheet.view, blackHoles, magnetars),
        .explore = results.explore,
    };
    // Comes after the calls of LeadTo, because it hides the filter columns through the list that
    // they fill.
    pages.Show(Pages::Step::Kinds);
    BindBackKey(sheet.view, pages);
    BindEvents(sheet.view, pages);
    BindFlights(sheet.view, parts.pin, infoPanel);

    made.open.onClick.Connect(sheet.view, &View::Show);
    // First, or the camera would fly at whatever was picked in the sector.
    made.explore.onClick.Connect(parts.pin, &SystemWarpPin::ResetTargetNoDelay);
    made.explore.onClick.Connect(search, &Search::Explore);
    made.explore.onClick.Connect(sheet.view, &View::Hide);
    return made;
}

}  // namespace Zentara::SectorScene::S3
