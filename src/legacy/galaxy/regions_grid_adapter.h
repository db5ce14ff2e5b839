#pragma once

#include "galaxy/lists/basic_grid_adapter.h"
#include "galaxy/state/scene1_globals_common.h"

namespace Zentara::GalaxyScene::S1OLD::Grids {

// One structure of the grid.
struct RegionGridItemModel {
    std::string ListText;
    Sprite ListImage;
    StructureRef GalObj;
};

using RegionGridItemViewsHolder = S1::Grids::GalObjGridItemViewsHolder;

// The regions of the Milky Way and the two galaxies that it is swallowing. A tap on one selects it.
class RegionsGridAdapter : public EditableGrid<RegionGridItemModel, RegionGridItemViewsHolder> {
public:
    // Draws a structure of which there is no photograph.
    std::function<Sprite(const GalacticObject&)> illustrate;

    // Lists the stored structures anew, for when they have arrived after the start.
    void Reload();

protected:
    void OnStart() override;
    void UpdateCell(RegionGridItemViewsHolder& holder) override;

private:
    Task Fetch();

    AtlasList currentAtlases;
};

}  // namespace Zentara::GalaxyScene::S1OLD::Grids
