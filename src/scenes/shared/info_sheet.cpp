/*
 * Builds the info sheet with its five tabs and hands NewInfoPanel the objects it is to fill. The
 * panel drives the content: showing the sheet calls ShowInfo, onCleared empties the view and
 * returns to the facts, and onBuilt reveals them. The comparison and the statistics are made only
 * when their tabs are switched on. The pages share one scrolling body, of which the page of the
 * tab that is on is shown.
 */
#include "scenes/shared/info_sheet.h"

#include "scenes/shared/info_templates.h"
#include "scenes/system/bodies/body_sprites.h"

namespace Zentara::Scenes {
namespace {

// A tab, and the column that shows while it is on.
struct Page {
    // Both members are references, so a copied Page still means the same tab and column.
    Toggle& tab;
    Object& column;
};

Page AddPage(const Sheet& sheet, ToggleGroup& tabs, const char* caption, NewInfoPanel& panel) {
    Toggle& tab = AddSegment(tabs, caption);
    Object& column = AddColumn(sheet.body, std::string(caption) + " Page");
    // The signal reports changes only, so the column's first state has to be read from the tab.
    column.SetActive(tab.IsOn());
    tab.onValueChanged.Connect(column, &Object::SetActive);
    // The pages share a scroll position, so without this a page would open as far down as the last
    // one was left.
    tab.onSwitchedOn.Connect(panel, &NewInfoPanel::ResetScroll);
    return {tab, column};
}

Object& AddRows(Object& parent, std::string name) {
    return AddColumn(parent, std::move(name), {});
}

Text& AddNotice(Object& parent, const char* text) {
    TextStyle style = Centered(Type::Body);
    style.padding = Insets::All(Space::Huge);
    Text& notice = AddLabel(parent, text, style, Role::InkMuted);
    // Hidden until the caller has a reason to show it.
    notice.Owner().SetActive(false);
    return notice;
}

void FillFactsPage(Object& page, NewInfoPanel& panel) {
    Object& system = AddColumn(page, "System", {.spacing = Space::Small});
    // The section is the heading alone; the column round both heading and facts is shown by the
    // onBuilt handler below.
    panel.SystemInfoSection = AddHeading(system, "Star system").Owner();
    panel.SystemInfoText = AddRows(system, "System facts");

    panel.ComponentsSection = AddColumn(page, "Components", {.spacing = Space::Small});
    AddHeading(*panel.ComponentsSection, "Tap a body for its facts");
    panel.ComponentsContent =
        AddScroll(*panel.ComponentsSection, "Bodies", Axis::Horizontal, {.spacing = Space::Small}).Content();
    // One object serves as both section and text, as these facts have no heading of their own.
    panel.ComponentInfoSection = panel.ComponentInfoText = AddRows(page, "Body facts");

    Spinner& spinner = AddSpinner(page);
    // Works on whatever children the page has, so a part added later is hidden too while the
    // spinner shows.
    panel.onCleared.Connect([&] {
        for (Object* part : page.Children()) part->SetActive(part == &spinner.Owner());
        panel.ComponentsContent->Parent()->Get<ScrollView>().SetOffset(0);
    });
    // The panel must have decided by now whether the bodies show. If they do, the body's facts go
    // to index 2, after the system and the bodies; if not, to index 0, above the system. Both
    // cases are set each time, as the order is left over from the record before.
    panel.onBuilt.Connect([&] {
        spinner.Owner().SetActive(false);
        system.SetActive(true);
        // The facts of a picked body come before those of its system.
        panel.ComponentInfoSection->SetSiblingIndex(panel.ComponentsSection->IsActiveSelf() ? 2 : 0);
    });
}

void FillComparisonPage(Object& page, NewInfoPanel& panel) {
    Object& portraits = AddRow(page, "Portraits", {.spacing = Space::Medium, .equalWidths = true});
    panel.Component1 = AddPortrait(portraits);
    panel.Component2 = AddPortrait(portraits);
    panel.CompareInfoText = AddRows(page, "Comparison");
}

// WidenSheet's handler keeps a copy of the sheet, because the parameter refers to a local of
// AddInfoSheet that is gone by the time the tab is used.
void FillStatisticsPage(const Sheet& sheet, const Page& page, NewInfoPanel& panel) {
    Object& head = AddRow(page.column, "Chart title");
    Button& previous = AddIconButton(head, "Previous chart", "chevron_left", Emphasis::Secondary);
    Object& titles = Grow(AddColumn(head, "Titles", {}));
    panel.ChartTitle = AddValue(titles, "Title", Centered(Type::Strong));
    AddLabel(titles, "In the whole catalogue", Centered(Type::Caption), Role::InkMuted);
    Button& next = AddIconButton(head, "Next chart", "chevron_right", Emphasis::Secondary);
    // The argument is a step from the present chart: -1 back, 1 on, and 0 below for the same one.
    previous.onClick.Connect([&panel] { panel.ShowChart(-1); });
    next.onClick.Connect([&panel] { panel.ShowChart(1); });
    panel.PreviousStatsButton = previous.Owner();
    panel.NextStatsButton = next.Owner();

    panel.StatisticsButton = page.tab.Owner();
    panel.StatisticsSection = AddRows(page.column, "Chart");
    Text& offline = AddNotice(page.column, "The statistics need the catalogue, which cannot be reached.");
    panel.onChartShown.Connect([&offline](bool hasRows) { offline.Owner().SetActive(!hasRows); });
    // The charts of a landscape screen are made for its whole width.
    page.tab.onValueChanged.Connect(page.column, [sheet](bool on) { WidenSheet(sheet, on); });
    // The statistics have to exist before a chart of them can be shown, so this order matters.
    page.tab.onSwitchedOn.Connect([&panel] {
        panel.CreateStatistics();
        panel.ShowChart(0);
    });
}

void FillArticlePage(const Page& page, NewInfoPanel& panel) {
    panel.WikiButton = page.tab.Owner();
    panel.wikiText = AddValue(page.column, "Introduction", {.size = 18});
    AddLabel(page.column, "From Wikipedia, under the licence CC BY-SA.", Type::Caption, Role::InkMuted);
}

// The panel makes its rows, icons and chart labels through these functions, so they must be set
// before it first shows a record.
void SetTemplates(NewInfoPanel& panel) {
    panel.HorizontalGroupTemplate = AddFactRow;
    panel.HeaderTemplate = AddFactHeader;
    panel.ComparisonGroupTemplate = AddComparisonRow;
    panel.ComponentItemTemplate = AddComponentIcon;
    panel.ChartText = AddChartLabel;
}

}  // namespace

InfoSheet AddInfoSheet(const Shell& shell, NewInfoPanel& panel) {
    SetBillboardSprites(shell.globals);
    SetTemplates(panel);
    const Sheet sheet = AddSheet(shell.sheets, "InfoPanel", Dynamic(), {.height = 0.74f, .fitContent = false});
    panel.InfoPanelContent = sheet.scroll;
    // A name that the sheet would cut cannot be read.
    shell.crowd.obstacles.emplace_back(sheet.view.GetRect());

    ToggleGroup& tabs = AddSegments(sheet.top, "Info tabs");
    const Page facts = AddPage(sheet, tabs, "Facts", panel);
    FillFactsPage(facts.column, panel);
    FillArticlePage(AddPage(sheet, tabs, "Article", panel), panel);
    const Page pictures = AddPage(sheet, tabs, "Pictures", panel);
    panel.ImagesButton = pictures.tab.Owner();
    const Page comparison = AddPage(sheet, tabs, "Compare", panel);
    FillComparisonPage(comparison.column, panel);
    panel.CompareButton = comparison.tab.Owner();
    comparison.tab.onSwitchedOn.Connect(panel, &NewInfoPanel::CreateComparison);
    FillStatisticsPage(sheet, AddPage(sheet, tabs, "Statistics", panel), panel);

    // Until a record's rows are built, no tab may lead to what is left of the one before.
    panel.onCleared.Connect([&panel, &title = sheet.title, &globals = shell.globals, &first = facts.tab] {
        // Only hides: the panel has to bring back the tabs that suit the new record. The
        // references captured above are to objects of the scene, not to the local Sheet and Page.
        for (const auto& tab : {panel.ImagesButton, panel.CompareButton, panel.StatisticsButton}) tab->SetActive(false);
        // The current object is read without a check, so it must be set before the panel is
        // cleared.
        title.SetText(globals.InfoPanelCurrentObject->GetText());
        first.SetOn(true);
        // Called outright, since the facts tab may have been on already and then has no switch to
        // report.
        panel.ResetScroll();
    });
    sheet.view.onShow.Connect(panel, &NewInfoPanel::ShowInfo);
    // The column of the pictures is still empty here and goes to the caller with its tab.
    return {sheet, pictures.tab, pictures.column};
}

}  // namespace Zentara::Scenes
