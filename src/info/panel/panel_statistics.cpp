// The info panel's charts of the catalogue's statistics.
#include "engine/device/screen.h"
#include "engine/ui/layout_group.h"
#include "info/panel/new_info_panel.h"

namespace Zentara {

// Only prepares the pages and takes the old chart away; nothing is drawn until ShowChart() is
// called. The arrows are shown only when there is another page to turn to.
void NewInfoPanel::CreateStatistics() {
    functions =
        objInfo ? StatisticsPages(*objInfo, CurrentObject(), Screen().IsLandscape()) : std::vector<ChosenPage>();
    statIndex = 0;
    PreviousStatsButton->SetActive(functions.size() > 1);
    NextStatsButton->SetActive(functions.size() > 1);
    ChartTitle->SetText("");
    if (ChartGO) ChartGO->DestroyNow();
}

void NewInfoPanel::ShowChart(int step) {
    const int count = static_cast<int>(functions.size());
    if (count == 0) return;
    // Wraps at both ends: of 3 pages, a step of 1 from index 2 gives 3 % 3 = 0, and a step of -1
    // from index 0 gives 2. A step of 0 shows the current page, which is the first after
    // CreateStatistics().
    statIndex = statIndex + step < 0 ? count - 1 : (statIndex + step) % count;
    const ChosenPage& chosen = functions[statIndex];

    ChartTitle->SetText(Vocabulary::ForBodies()[chosen.page.title]);
    if (ChartGO) ChartGO->DestroyNow();
    const std::vector<ChartEntry> entries = ChartEntries(chosen.page);
    // Pie pages have no form, so this also settles the kind of chart.
    if (chosen.form) {
        // A pie chart keeps the room that the last bar chart left under it.
        StatisticsSection->Get<LayoutGroup>().EditStyle().padding.bottom = BottomPaddingOf(*chosen.form);
        ChartGO = AddBarChart(*StatisticsSection, entries, ChartText, BarStyleOf(*chosen.form, chosen.landscape));
    } else {
        ChartGO = AddPieChart(*StatisticsSection, entries, ChartText, PieStyleOf(chosen.page.kind));
    }
    // Raised for a page without rows too, with false.
    onChartShown(!entries.empty());
}

}  // namespace Zentara
