#pragma once

#include "info/search/search_system.h"
#include "scenes/system/search/search_widgets.h"

namespace Zentara::SectorScene::S3 {

// The filters of one kind of object.
struct FilterPage {
    Object& column;
    // From top to bottom.
    std::vector<Scenes::FilterGroup> groups;

    // Clears every group, and folds all but the first.
    void Reset() const;
};

// The groups of the stars' page.
namespace StarGroup {
enum : int { Name, SystemType, StarType, SpectralType, Catalog, Constellation };
}

// Each also sets the fields of the search that point into it.
FilterPage AddStarPage(Object& parent, SearchSystem::SearchSystem& search);
FilterPage AddPlanetPage(Object& parent, SearchSystem::SearchSystem& search);
FilterPage AddNeutronStarPage(Object& parent, SearchSystem::SearchSystem& search);
FilterPage AddDiskPage(Object& parent, SearchSystem::SearchSystem& search);

}  // namespace Zentara::SectorScene::S3
