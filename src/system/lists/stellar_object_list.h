#pragma once

#include "engine/ui/control.h"
#include "engine/ui/grid_adapter.h"
#include "engine/ui/view.h"
#include "system/pin/system_warp_pin.h"

namespace Zentara::SectorScene::S3 {

// A system with a black hole or a magnetar, as the list shows it.
struct StellarObject1ImageItemModel {
    std::string ListText;
    Sprite ListImage1;
    Sprite ListImage2;  // of the companion, if any
    NullableString spType;
};

// The widgets of one row.
struct StellarObject1ImageViewsHolder : CellViewsHolder {
    Ref<Text> ListText;
    Ref<Button> ClickButton;
    Ref<Image> ListImage1, ListImage2;

    void CollectViews() override;
};

// The list of the systems that hold a black hole, or of those that hold a magnetar. A tap on a row opens its system.
class StellarObject1ImageAdapter : public GridAdapter<StellarObject1ImageItemModel, StellarObject1ImageViewsHolder> {
public:
    Ref<Object> LoadingAnimation, VisitS2;
    Ref<View> ParentView;
    Ref<Text> MagnetarText, BlackHoleText, CurrentText;
    Ref<SystemWarpPin> pinExtraScript;

    // "BlackHole" or "Magnetar". An answer about the kind before is dropped.
    void setSummary(const std::string& value);
    // The hits join the rows on show.
    void Search();
    void NextSearches() { Search(); }
    void ResetItems() { Data.Reset(); }
    void RetrieveDataAndUpdate(int count) { StartTask(FetchMoreItemsFromDataSourceAndUpdate(count)); }

protected:
    void UpdateCell(StellarObject1ImageViewsHolder& row) override;

private:
    void HandleReply(bool succeeded);
    Task FetchMoreItemsFromDataSourceAndUpdate(int count);
    void OnDataRetrieved(const std::vector<StellarObject1ImageItemModel>& items) { Data.Append(items); }
    void Choose(const std::string& name);
    bool ListsMagnetars() const { return systemSummary == "Magnetar"; }

    RecordList<SearchResults> searchResults;
    std::string systemSummary = "BlackHole";
};

// The picture of what a black hole's system holds besides it; none when that is not known.
Sprite CompanionSprite(const SearchResults& hit);

}  // namespace Zentara::SectorScene::S3
