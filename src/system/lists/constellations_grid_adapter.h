#pragma once

#include "engine/ui/grid_adapter.h"
#include "info/search/search_system.h"

namespace Zentara::SectorScene::S3::Grids {

// A constellation as the grid shows it.
struct ConstellationsGridItemModel {
    std::string ListText;
    Sprite ListImage;
    std::shared_ptr<Constellation> Cst;
};

// The widgets of one cell.
struct ConstellationsGridItemViewsHolder : CellViewsHolder {
    Ref<Button> ClickButton;
    Ref<Text> ListText;
    Ref<Image> ListImage;

    void CollectViews() override;
};

// The search's constellation filter: a grid of them all, of which one may be chosen.
class ConstellationsGridAdapter : public GridAdapter<ConstellationsGridItemModel, ConstellationsGridItemViewsHolder> {
public:
    using Items = std::vector<ConstellationsGridItemModel>;

    Ref<SearchSystem::SearchSystem> searchSys;
    Ref<Object> ConstellationClearFilters;

    // Shows the nomenclator as it is now, in the current language.
    void Reload();
    void ResetTextColor();

    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, const Items& items) { Data.Insert(index, items); }
    void RemoveItemsFrom(int index, int count) { Data.Remove(index, count); }
    void SetItems(const Items& items);

protected:
    void OnStart() override;
    void UpdateCell(ConstellationsGridItemViewsHolder& cell) override;

private:
    Task FetchMoreItemsFromDataSourceAndUpdate(int count);
    void OnDataRetrieved(const Items& items) { AddItemsAt(Data.Count(), items); }
    void Choose(const std::string& name);

    TaskHandle fetch_;
};

}  // namespace Zentara::SectorScene::S3::Grids
