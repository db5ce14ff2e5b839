/*
 * Fills a grid with the galaxy's regions and two further structures, and selects the one that is
 * tapped. The start collects the sprite atlases once; the items are then built from the tree in
 * Scene1GlobalsOLD, and built again after each Reload. Cells take their content from those items
 * by index.
 */
#include "legacy/galaxy/regions_grid_adapter.h"

#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "legacy/galaxy/scene1_old.h"

namespace Zentara::GalaxyScene::S1OLD::Grids {
namespace {

bool IsListed(const GalacticObject& structure) {
    // The two names pass whatever their type is; other satellites are left out.
    return structure.TYPE == StructureType::Region || structure.NAME == "Canis Major Overdensity" ||
           structure.NAME == "Sagittarius Dwarf Spheroidal";
}

void Choose(const RegionGridItemModel& item) {
    // Set before the events and the selection, so that whatever they set off can already read the
    // new structure.
    Scene1GlobalsCommon::foundObj = item.GalObj;
    RaiseEvent("ResetCamera");
    RaiseEvent("ToggleGalacticRegions");
    Scene1GlobalsOLD::Instance().SelectStructure(item.ListText);
}

}  // namespace

void RegionsGridAdapter::OnStart() {
    for (const char* type : {StructureType::Region, StructureType::Satellite}) {
        for (const SpriteAtlas& atlas : Scene1GlobalsCommon::GetAtlas(type, {"RW", "no3D"}))
            currentAtlases.push_back(atlas);
    }
    StartTask(Fetch());
}

void RegionsGridAdapter::Reload() {
    // Without a stored tree the present one is kept.
    Scene1GlobalsOLD::GalacticTree = Saves().Load("GalacticStructures", Scene1GlobalsOLD::GalacticTree);
    StartTask(Fetch());
}

Task RegionsGridAdapter::Fetch() {
    co_await NextFrame{};
    std::vector<RegionGridItemModel> items;
    for (const StructureRef& structure : Scene1GlobalsOLD::GalacticTree) {
        if (!IsListed(*structure)) continue;
        // Only a structure without an image name is drawn, and only if a drawing function has been
        // set; calling an empty one would throw.
        const bool drawn = structure->IMG.empty() && illustrate;
        items.push_back(
            {structure->NAME,
             drawn ? illustrate(*structure) : Scene1GlobalsCommon::GetMainSprite(structure->IMG, currentAtlases),
             structure});
    }
    SetItems(std::move(items));
}

void RegionsGridAdapter::UpdateCell(RegionGridItemViewsHolder& holder) {
    const RegionGridItemModel& item = Data[holder.itemIndex];
    holder.ListText->SetText(Translated(Languages::StoredPairs(), item.ListText));
    holder.GalObj = item.GalObj;
    holder.ThreeD->Owner().SetActive(false);
    holder.ListImage->sprite = item.ListImage;
    // A holder can be filled more than once. Without this, the earlier handlers would stay
    // connected and one tap would choose several structures.
    holder.ClickButton->onClick.Clear();
    // The item is captured by value, so the handler does not depend on Data, which SetItems may
    // have replaced by the time of the tap.
    holder.ClickButton->onClick.Connect([item] { Choose(item); });
}

}  // namespace Zentara::GalaxyScene::S1OLD::Grids
