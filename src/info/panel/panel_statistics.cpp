// The info panel's charts of the catalogue's statistics.
#include "info/panel/new_info_panel.h"

namespace Zentara {

void NewInfoPanel::CreateStatistics() {
    functions = objInfo ? StatisticsPages(*objInfo, CurrentObject()) : std::vector<StatisticsPage>();
    statIndex = 0;
    PreviousStatsButton->SetActive(functions.size() > 1);
    NextStatsButton->SetActive(functions.size() > 1);
    ChartTitle->SetText("");
    if (ChartGO) ChartGO->DestroyNow();
}

void NewInfoPanel::ShowChart(int step) {
    const int count = static_cast<int>(functions.size());
    if (count == 0) return;
    statIndex = statIndex + step < 0 ? count - 1 : (statIndex + step) % count;
    const StatisticsPage& page = functions[statIndex];

    ChartTitle->SetText(Vocabulary::ForBodies()[page.title]);
    if (ChartGO) ChartGO->DestroyNow();
    const std::vector<ChartEntry> entries = ChartEntries(page);
    const PieStyle style =
        page.form == ChartForm::NeutronStarPie ? PieStyle{.hole = 0.3f, .gapDegrees = 5} : PieStyle{};
    ChartGO = page.form == ChartForm::Bars ? AddBarChart(*StatisticsSection, entries, ChartText)
                                           : AddPieChart(*StatisticsSection, entries, ChartText, style);
    onChartShown(!entries.empty());
}

}  // namespace Zentara
