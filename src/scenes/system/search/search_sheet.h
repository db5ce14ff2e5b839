#pragma once

#include "info/search/search_system.h"
#include "scenes/system/search/filter_pages.h"
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {

// The controls of the search that the tour leads through.
struct SearchSheet {
    SearchSystem::SearchSystem& search;
    View& view;
    Button& open;  // in the bar
    Button &stars, &planets, &neutronStars, &disks, &blackHoles, &magnetars;
    FilterPage starPage;
    Button &backToKinds, &backToFilters, &backFromList, &explore;
};

// The sheet "SearchView", its button in the bar, and the lists of black holes and magnetars.
SearchSheet AddSearch(const SystemParts& parts, const SystemButtons& buttons, NewInfoPanelS3& infoPanel);

}  // namespace Zentara::SectorScene::S3
