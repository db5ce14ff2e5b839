/*
 * Builds one sheet that holds two pages, the filters and the results, and switches between them by
 * turning their parts on and off. The widgets are stored in the controller, which runs the search,
 * while the code here decides what is visible and what can be tapped. Choosing a kind of object
 * clears the filters and shows the parts filed under that kind. The find button starts a search,
 * but the results take over only when "ShowResults" is raised. The controller has to be set on the
 * kind pages before the filters are added.
 */
#include "scenes/legacy/legacy_search_sheet.h"

#include <algorithm>

#include "engine/scene/events.h"
#include "info/search/search_rules.h"
#include "scenes/system/search/search_widgets.h"

namespace Zentara::Scenes {
namespace {

using SectorScene::S2OLD::Scene2OLD;

// A switch that the page shows for one kind of object.
struct FilterSwitch {
    const char* kind;
    // The member of the controller that AddFilter sets to the new switch.
    Ref<Toggle> Scene2OLD::*toggle;
};

// The kinds of object, and what the page shows of each.
class KindPages : public Component {
public:
    Ref<Scene2OLD> controller;
    // Keyed by kind, with several parts to a key: "Star" has four switches and the column of
    // spectral types, "BlackHole" only its name switch.
    std::multimap<std::string, Ref<Object>> parts;

    // Starts from no filter at all.
    void Choose(const std::string& kind) {
        // Goes through the parts of every kind, not just the chosen one, so that no switch set
        // under one kind is still on under the next.
        for (const auto& [partKind, part] : parts) {
            part->SetActive(partKind == kind);
            if (auto* toggle = part->Find<Toggle>()) toggle->SetOn(false);
        }
        controller->setSystemSummary(kind);
        controller->CreateStarTypeContent();
    }
};

// The switches of one filter. Returns the column for its fields, which shows while one of them is on.
Object& AddFilter(KindPages& pages, const char* caption, std::string_view icon,
                  std::initializer_list<FilterSwitch> switches) {
    Object& page = pages.Owner();
    Object& fields = AddColumn(page, "Fields", {.spacing = Space::Small, .padding = {.bottom = Space::Small}});
    fields.SetActive(false);
    for (const FilterSwitch& entry : switches) {
        Toggle& toggle = AddSwitchRow(page, caption, icon);
        // The column follows whichever switch changed last, which is right only while at most one
        // of them is on. Choose sees to that by clearing all switches and showing one kind, so a
        // kind may appear only once in a filter.
        toggle.onValueChanged.Connect(fields, &Object::SetActive);
        (*pages.controller).*entry.toggle = toggle;
        pages.parts.emplace(entry.kind, toggle.Owner());
    }
    // The column had to exist before the switches could be connected to it, and so stood above
    // them until now.
    fields.SetSiblingIndex(page.ChildCount());
    return fields;
}

void AddFilters(KindPages& pages) {
    using S = Scene2OLD;
    S& search = *pages.controller;
    Object& name = AddFilter(pages, "Name", "badge",
                             {{"Star", &S::StarNameToggle},
                              {"BlackHole", &S::BlackHoleNameToggle},
                              {"NeutronStar", &S::NeutronStarNameToggle},
                              {"Magnetar", &S::MagnetarNameToggle}});
    search.NameInputField = AddInputField(name, "Name field", "Type a name", "search");
    // SearchButton is not set yet at this point, as the find button is stored only after the
    // filter page is built. The handler therefore looks it up when the name is submitted.
    search.NameInputField->onSubmit.Connect([&search](const std::string&) { search.SearchButton->Click(); });

    Object& catalog = AddFilter(pages, "Catalogue number", "tag", {{"Star", &S::StarCatalogToggle}});
    search.CatalogDD = AddDropdown(catalog, "Catalogue list");
    search.CatalogDesignation = AddInputField(catalog, "Designation field", "Number in this catalogue");
    search.ConstellationDD = AddDropdown(
        AddFilter(pages, "Constellation", "polyline", {{"Star", &S::StarConstellationToggle}}), "Constellation list");
    search.NeutronStarDD =
        AddDropdown(AddFilter(pages, "Type", "flare", {{"NeutronStar", &S::NeutronStarTypeToggle}}), "Type list");
    // One list serves both stars and neutron stars: two switches open the same column, and only
    // the chosen kind's switch is visible.
    search.SystemTypeDD =
        AddDropdown(AddFilter(pages, "System type", "workspaces",
                              {{"Star", &S::StarSystemTypeToggle}, {"NeutronStar", &S::NeutronStarSystemTypeToggle}}),
                    "System type list");

    Object& types = AddColumn(pages.Owner(), "Star types");
    AddHeading(types, "Spectral type");
    search.StarTypeContent = AddFlow(types, "Chips", {.spacing = Space::Small, .cellWidth = 84});
    search.StarTypeItemTemplate = AddSpectralTile;
    // Filed without a switch of its own, so the column shows as soon as "Star" is chosen.
    pages.parts.emplace("Star", types);
}

// Returns the row of kinds.
Object& AddFilterPage(const Sheet& sheet, Object& page, Scene2OLD& search) {
    constexpr std::pair<const char*, const char*> Kinds[] = {
        {"Stars", "Star"}, {"Black holes", "BlackHole"}, {"Neutron stars", "NeutronStar"}, {"Magnetars", "Magnetar"}};
    auto& pages = page.Add<KindPages>();
    // Must come before AddFilters, which dereferences it at once.
    pages.controller = search;
    // The segments lie in the top of the sheet, outside the page, so hiding the page would not
    // hide them. That is why their row is returned to be switched along with it.
    ToggleGroup& kinds = AddSegments(sheet.top, "Kinds");
    // In some languages one caption is far longer than the rest.
    kinds.Owner().Get<LayoutGroup>().EditStyle().equalWidths = false;
    for (const auto& kind : Kinds) {
        Toggle& segment = Grow(AddSegment(kinds, kind.first));
        segment.Owner().Get<LayoutGroup>().EditStyle().padding = Insets::All(2);
        // Listens for switching on only, so a change of kind calls Choose once and not also for
        // the segment that goes off. The pair is copied because Kinds ends with this function
        // while the handler lives on.
        segment.onSwitchedOn.Connect([&pages, kind] { pages.Choose(kind.second); });
    }
    AddFilters(pages);
    // The nomenclators are not there yet when the scene is built.
    sheet.view.onShow.Connect([&pages, &search] {
        search.SetNoms();
        // Only while there are no star types yet. Choosing on every showing would clear the
        // filters whenever the sheet is opened again.
        if (search.StarTypes.empty()) pages.Choose("Star");
    });
    return kinds.Owner();
}

Toggle& AddResultRow(Object& page, ToggleGroup& marks, Scene2OLD& search) {
    // The number is taken before the text is added below, so the first row is "Result 1" and its
    // text is the first in ResultsText.
    Object& row = AddRow(page, "Result " + std::to_string(search.ResultsText.size() + 1),
                         {.spacing = 14, .padding = Insets::Symmetric(16, 0)});
    RectOf(row).SetHints({.minHeight = ControlHeight + Space::Tiny});
    Image& ground = SetGround(row, Role::Surface, Radius::Medium);
    Image& mark = AddIcon(row, "radio_button_unchecked", Role::InkMuted);
    search.ResultsText.emplace_back(Grow(AddValue(row, "Text", Lines(Type::Body, 1))));
    Toggle& toggle = MakeToggle(row);
    toggle.punchScale = false;
    toggle.JoinGroup(marks);
    PaintByToggle(toggle, ground, Role::Surface, Role::AccentSoft);
    PaintByToggle(toggle, mark, Role::InkMuted, Role::Accent);
    toggle.onValueChanged.Connect(
        [&mark](bool on) { mark.sprite = Sprite::Icon(on ? "check_circle" : "radio_button_unchecked"); });
    return toggle;
}

// Returns the row with the count between the paging buttons.
Object& AddPaging(Object& parent, Scene2OLD& search) {
    Object& row = AddRow(parent, "Paging");
    search.PreviousButton = AddIconButton(row, "Previous page", "chevron_left", Emphasis::Secondary);
    Object& middle = Grow(AddRow(row, "Total", {.spacing = Space::Small, .justify = Align::Center}));
    search.CountText = AddValue(middle, "Count", Lines(Type::Body, 1), Role::InkMuted);
    search.LoadingResults = AddSpinner(middle, 20).Owner();
    search.NextButton = AddIconButton(row, "Next page", "chevron_right", Emphasis::Secondary);

    const auto enable = [&search](bool on) {
        search.PreviousButton->interactable = search.NextButton->interactable = on;
    };
    // One tap on either button locks both until "Enable Prev Next". The lock is connected ahead of
    // the paging calls; if it ran after them, an event raised during the call would be undone and
    // the buttons would stay locked.
    for (const auto& button : {search.PreviousButton, search.NextButton})
        button->onClick.Connect([enable] { enable(false); });
    search.PreviousButton->onClick.Connect(search, &Scene2OLD::Previous);
    search.NextButton->onClick.Connect(search, &Scene2OLD::Next);
    OnEvent("Enable Prev Next").Connect([enable] { enable(true); });
    return row;
}

// Returns the button that explores the marked row.
Button& AddResultsPage(const Sheet& sheet, Object& page, Scene2OLD& search) {
    Button& explore = AddButton(sheet.footer, "Explore", Emphasis::Primary, "near_me");
    explore.interactable = false;
    explore.onClick.Connect(search, &Scene2OLD::SearchExplore);
    explore.onClick.Connect(sheet.view, &View::Hide);
    auto& marks = page.Add<ToggleGroup>();
    for (int i = 0; i < SearchSystem::PageSize; ++i) {
        AddResultRow(page, marks, search).onValueChanged.Connect([&explore, &marks](bool) {
            // Asks the group and not the row's own value: when the mark moves from one row to
            // another, the old row reports false although a row is still marked.
            explore.interactable = marks.AnyOn();
        });
    }
    return explore;
}

void AddWaitingSign(const Sheet& sheet, Scene2OLD& search) {
    Object& sign = AddRow(sheet.header, "Searching", {.spacing = Space::Tiny});
    sign.SetSiblingIndex(1);
    sign.SetActive(false);
    AddSpinner(sign, 24);
    AddButton(sign, "Cancel", Emphasis::Quiet).onClick.Connect(search, &Scene2OLD::Cancel);
    search.LoadingAnimation = sign;
}

}  // namespace

View& AddLegacySearchSheet(const Shell& shell, Scene2OLD& search) {
    const Sheet sheet = AddSheet(shell.sheets, "SearchView", "Search");
    AddWaitingSign(sheet, search);
    Object& filters = AddColumn(sheet.body, "Filters", {.spacing = Space::Tiny});
    Object& results = AddColumn(sheet.body, "Results", {.spacing = Space::Small});
    Button& find = AddButton(sheet.footer, "Find", Emphasis::Primary, "search");
    Button& back = AddButton(sheet.footer, "Back", Emphasis::Secondary, "tune");
    // The calls in these two lists also build the pages, in the order written. The parts of a page
    // are spread over the top, body and footer of the sheet, so there is no single parent to
    // switch.
    const std::vector<Object*> ofFilters = {&AddFilterPage(sheet, filters, search), &filters, &find.Owner()};
    const std::vector<Object*> ofResults = {&AddPaging(sheet.top, search), &results, &back.Owner(),
                                            &AddResultsPage(sheet, results, search).Owner()};

    // The lists are captured by copy, since the handlers below outlive this function's own
    // vectors.
    const auto showResults = [ofFilters, ofResults](bool shown) {
        for (Object* part : ofFilters) part->SetActive(!shown);
        for (Object* part : ofResults) part->SetActive(shown);
    };
    showResults(false);
    // Switching waits for the event and not for the tap on find, so the filters stay in view while
    // the search runs.
    OnEvent("ShowResults").Connect([showResults] { showResults(true); });
    back.onClick.Connect(search, &Scene2OLD::Cancel);
    back.onClick.Connect([showResults] { showResults(false); });

    search.SearchButton = find;
    find.onClick.Connect([&search, &find] {
        // Locked before the call: if Search ended at once and unlocked the button, a lock set
        // afterwards would stick.
        find.interactable = false;
        search.Search(0);
    });
    ShowPopupOn("Show Notification SearchOffline", "SearchOffline");
    ShowPopupOn("Show Notification NoObjects", "NoObj");
    return sheet.view;
}

}  // namespace Zentara::Scenes
