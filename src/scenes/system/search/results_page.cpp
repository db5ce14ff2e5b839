/*
 * Builds the page of search results: a count, a fixed number of rows that every page of results
 * reuses, and the buttons below. The search holds references to the texts and containers made here
 * and fires onRowFilled for a row, which only the row with that index answers. All rows share one
 * toggle group, and filling the first row selects it. A click on a paging button disables both
 * until the event "Enable Prev Next" arrives.
 */
#include "scenes/system/search/results_page.h"

#include "engine/scene/events.h"
#include "info/panel/number_text.h"
#include "info/search/search_rules.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Theme;
using Search = SearchSystem::SearchSystem;

constexpr float RowHeight = 104, LowRowHeight = 60, TextLeft = 54, SummaryWidth = 150;

// The body that matched, where that is not the system itself, and how far away it is.
std::string DetailOf(const SearchResults& hit) {
    // One decimal below 100 pc and none from there on: 12.34 reads "12.3 pc" and 250.4 reads "250
    // pc".
    const std::string distance = DecimalsText(hit.DISTANCE_PC, hit.DISTANCE_PC < 100 ? 1 : 0) + " pc";
    return hit.NAME.empty() || hit.NAME == hit.SYSTEMNAME ? distance : distance + " · " + hit.NAME;
}

void AddResultRow(ToggleGroup& rows, Search& search, int index) {
    Object& row = AddArea(rows.Owner(), "Result " + std::to_string(index + 1));
    row.Add<OrientationWatcher>(
        [&row](bool landscape) { RectOf(row).SetHints({.height = landscape ? LowRowHeight : RowHeight}); });
    Image& ground = SetGround(row, Role::Surface, Radius::Medium, Role::Outline);
    Toggle& toggle = MakeToggle(row);
    toggle.punchScale = false;
    toggle.JoinGroup(rows);
    // The first call paints the fill, the second the border, which has a colour only while the row
    // is chosen.
    PaintByToggle(toggle, ground, Role::Surface, Role::AccentSoft);
    PaintByToggle(toggle, ground, ground.box.borderColor, Role::None, Role::Accent);

    Image& mark = AddIcon(row, "radio_button_unchecked");
    RectOf(mark).Place(Placement::At(Anchor::Left, {16, 0}, Vec2{IconSize}));
    PaintByToggle(toggle, mark, Role::InkMuted, Role::Accent);
    toggle.onValueChanged.Connect(
        [&mark](bool on) { mark.sprite = Sprite::Icon(on ? "radio_button_checked" : "radio_button_unchecked"); });

    // Places a line of text between the mark and the summary. The anchors stretch across the row,
    // so the width is given as a difference from the row's: in a row 400 wide, a `right` of 150
    // gives 400 - 54 - 150 = 196.
    const auto line = [](float y, float right) -> Placement {
        return {Anchor::Left, Anchor::Right, Anchor::Left, {TextLeft, y}, {-TextLeft - right, 26}};
    };
    Text& name = AddValue(row, "Name", Lines(Type::Strong, 1));
    RectOf(name).Place(line(-12, SummaryWidth));
    Text& detail = AddValue(row, "Detail", Lines(Type::Detail, 1), Role::InkMuted);
    RectOf(detail).Place(line(13, SummaryWidth));
    Object& summary = AddRow(row, "ExtraInfo", {.spacing = 2});
    RectOf(summary).Place(Placement::Hug(Anchor::Right, {-14, 0}));

    // Both lists are filled by position, so entry 0 belongs to row 0. The rows have to be added in
    // rising order and once each.
    search.ResultsText.emplace_back(name);
    search.ExtraInfoParents.emplace_back(summary);
    search.onRowFilled.Connect([&detail, &toggle, index](int filled, const SearchResults& hit) {
        if (filled != index) return;
        detail.SetText(DetailOf(hit));
        // There is always something to explore.
        if (index == 0) toggle.SetOn(true);
    });
}

void BindPaging(Search& search) {
    const auto enable = [&search](bool enabled) {
        search.PreviousButton->interactable = search.NextButton->interactable = enabled;
    };
    // Connected ahead of Previous and Next, so the buttons are already off when the search starts
    // to page. If these came later, they could undo an enabling event that arrives during the
    // call.
    for (const Ref<Button>& button : {search.PreviousButton, search.NextButton})
        button->onClick.Connect([enable] { enable(false); });
    search.PreviousButton->onClick.Connect(search, &Search::Previous);
    search.NextButton->onClick.Connect(search, &Search::Next);
    OnEvent("Enable Prev Next").Connect([enable] { enable(true); });
}

}  // namespace

ResultsPage AddResultsPage(Object& sheet, Search& search) {
    Object& page =
        Grow(AddColumn(sheet, "Results page", {Space::Small, {Space::Large, 0, Space::Large, Space::Small}}));
    Object& count = AddRow(page, "Count", {.spacing = Space::Small, .justify = Align::Center});
    search.CountText = AddValue(count, "Count text", Type::Heading, Role::InkMuted);
    search.LoadingResults = AddSpinner(count, 18).Owner();

    Object& list = AddScroll(page, "Rows", Axis::Vertical, {.spacing = 6}).Content();
    search.ResultsContent = RectOf(list);
    auto& rows = list.Add<ToggleGroup>();
    // The toggle names each row from 1 but compares from 0, so "Result 1" is the row that answers
    // to index 0.
    for (int index = 0; index < SearchSystem::PageSize; ++index) AddResultRow(rows, search, index);

    Object& buttons = AddRow(page, "Buttons");
    search.PreviousButton = AddIconButton(buttons, "Previous page", "chevron_left", Emphasis::Secondary);
    Button& explore = Grow(AddButton(buttons, "Explore", Emphasis::Primary, "near_me"));
    search.NextButton = AddIconButton(buttons, "Next page", "chevron_right", Emphasis::Secondary);
    // Uses both paging buttons at once, so it must come after the second one is made.
    BindPaging(search);
    return {page, explore};
}

}  // namespace Zentara::SectorScene::S3
