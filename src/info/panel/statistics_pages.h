#pragma once

#include "core/records/records.h"
#include "engine/ui/chart.h"

namespace Zentara {

enum class ChartForm { Bars, Pie, NeutronStarPie };

// One chart of the catalogue's statistics. It reads its rows when it is shown.
struct StatisticsPage {
    int title;  // an entry of OtherStrings
    ChartForm form;
    const RecordList<DBStats>* rows;
    std::string (*translate)(const std::string& type);
};

// The pages that fit the record, and the component of it that is named `currentObject`.
std::vector<StatisticsPage> StatisticsPages(const ObjectInfo& object, const std::string& currentObject);

// Its rows with their names and colours.
std::vector<ChartEntry> ChartEntries(const StatisticsPage& page);

}  // namespace Zentara
