#pragma once

#include "info/search/search_system.h"
#include "scenes/theme/theme.h"

namespace Zentara::SectorScene::S3 {

// The count, the five rows and the buttons under them.
struct ResultsPage {
    Object& column;
    Button& explore;
};

// Also sets the fields of the search that point into it.
ResultsPage AddResultsPage(Object& sheet, SearchSystem::SearchSystem& search);

}  // namespace Zentara::SectorScene::S3
