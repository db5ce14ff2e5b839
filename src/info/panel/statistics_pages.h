#pragma once

#include "core/records/records.h"
#include "engine/ui/chart.h"

namespace Zentara {

enum class ChartKind { Bars, Pie, NeutronStarPie };

// How a bar chart is laid out on a screen of one orientation, in the sizes of a screen twice as dense as the canvas.
struct BarForm {
    float Separation;  // of the names from the bars
    float scale;       // of every size
    int leftPadding, topPadding, bottomPadding;
    bool isVLG;  // whether the left and top paddings apply
    int minValue;
};

// One chart of the catalogue's statistics. It reads its rows when it is shown.
struct StatisticsPage {
    int title;  // an entry of OtherStrings
    ChartKind kind;
    const RecordList<DBStats>* rows;
    std::string (*translate)(const std::string& type);
    // Of bar charts: the form for a portrait screen, and that for a landscape one.
    const BarForm *portrait = nullptr, *landscape = nullptr;
};

// A page as it is shown, with the form that the screen's orientation chose when it was added.
struct ChosenPage {
    StatisticsPage page;
    const BarForm* form;  // none for a pie chart
    bool landscape;
};

// The pages that fit the record, and the component of it that is named `currentObject`.
std::vector<ChosenPage> StatisticsPages(const ObjectInfo& object, const std::string& currentObject, bool landscape);

// Its rows with their names and colours.
std::vector<ChartEntry> ChartEntries(const StatisticsPage& page);

// In the chart kit's terms. In landscape the names stand beside the bars, in portrait over them.
BarStyle BarStyleOf(const BarForm& form, bool landscape);
PieStyle PieStyleOf(ChartKind kind);
// The room kept under the chart.
float BottomPaddingOf(const BarForm& form);

}  // namespace Zentara
