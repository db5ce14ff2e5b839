/*
 * Lists the systems that a search finds for the kind in systemSummary, which also decides the
 * title, the pictures and the label's place. Search sends the request, HandleReply takes the hits
 * from the saves, and a task appends them as rows one frame later. Changing the kind stops the
 * tasks and drops the hits but leaves the rows, so ResetItems is needed before a search that
 * should start from an empty list.
 */
#include "system/lists/stellar_object_list.h"

#include "core/net/addresses.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "info/search/search_system.h"
#include "system/scene3_globals.h"

namespace Zentara::SectorScene::S3 {
namespace {

constexpr int MostRows = 200;

// The rectangle of a row's label, in units.
struct LabelBox {
    Vec2 sizeDelta, position;
};

// The second picture takes 75 units from the label's width and moves its centre by half of that,
// 37.5. With a centred pivot the right edge therefore stays where it was, and the left one moves
// by 75.
constexpr LabelBox AfterOnePicture{{-100, 75}, {41.25f, 0}}, AfterTwoPictures{{-175, 75}, {78.75f, 0}};

}  // namespace

Sprite CompanionSprite(const SearchResults& hit) {
    const Scene3Globals& globals = Scene3Globals::Instance();
    Sprite companion;
    for (const auto& kind : hit.SYSTEMSUMMARY) {
        // A later entry overrides an earlier one: with spectral types known, "BlackHole" followed
        // by "NeutronStar" gives a star first and the pulsar in the end. Without entries the
        // sprite stays empty.
        if (kind.first == "NeutronStar") {
            companion = globals.PulsarSprite;
        } else if (!hit.SPTYPES.empty()) {
            companion = hit.SPTYPES.front() == "UKN" ? globals.UnknownStarSprite : globals.DefaultStarSprite;
        }
    }
    return companion;
}

void StellarObject1ImageViewsHolder::CollectViews() {
    ListText = Ref(root->Find("Label"))->Get<Text>();
    ClickButton = root->Get<Button>();
    ListImage1 = Ref(root->Find("FirstImage"))->Get<Image>();
    ListImage2 = Ref(root->Find("SecondImage"))->Get<Image>();
}

void StellarObject1ImageAdapter::setSummary(const std::string& value) {
    // HandleReply reads the kind when the answer arrives, so an old answer would appear under the
    // new kind's title and pictures.
    StopAllTasks();
    systemSummary = value;
    searchResults.clear();
}

void StellarObject1ImageAdapter::Search() {
    LoadingAnimation->SetActive(true);
    CurrentText->SetText("");
    StartTask(CommonGlobals::POSTSearchObjects(ServerUri(Endpoint::Search), 0, MostRows,
                                               {.systemSummary = {systemSummary}},
                                               [this](bool succeeded) { HandleReply(succeeded); }));
}

void StellarObject1ImageAdapter::HandleReply(bool succeeded) {
    LoadingAnimation->SetActive(false);
    // The former hits and rows stay as they are after a failure.
    if (!succeeded) return RaiseEvent("Show Notification SearchOffline");
    searchResults = Saves().Load<RecordList<SearchResults>>("SearchResults");
    const int count = static_cast<int>(searchResults.size());
    CurrentText->SetText((ListsMagnetars() ? MagnetarText : BlackHoleText)->GetText() + " (" + std::to_string(count) +
                         ")");
    RetrieveDataAndUpdate(count);
}

Task StellarObject1ImageAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await NextFrame{};
    const Scene3Globals& globals = Scene3Globals::Instance();
    std::vector<StellarObject1ImageItemModel> items;
    for (int i = 0; i < count && i < std::ssize(searchResults); ++i) {
        const SearchResults& hit = *searchResults[i];
        items.push_back({hit.SYSTEMNAME, ListsMagnetars() ? globals.MagnetarSprite : globals.BlackHoleSprite,
                         CompanionSprite(hit)});
        if (!hit.SPTYPES.empty()) items.back().spType = hit.SPTYPES.front();
    }
    OnDataRetrieved(items);
}

void StellarObject1ImageAdapter::UpdateCell(StellarObject1ImageViewsHolder& row) {
    const StellarObject1ImageItemModel& item = Data[row.itemIndex];
    row.ListText->SetText(item.ListText);
    row.ListImage1->sprite = item.ListImage1;

    // A picture that is neither missing nor the pulsar's was chosen because SPTYPES had an entry,
    // so spType is set whenever GetColor is called. Other pictures are drawn in white.
    const bool isStar = item.ListImage2 && item.ListImage2 != Scene3Globals::Instance().PulsarSprite;
    row.ListImage2->Owner().SetActive(!ListsMagnetars());
    row.ListImage2->sprite = item.ListImage2;
    row.ListImage2->color = isStar ? CommonGlobals::GetColor(item.spType) : Colors::White;
    const LabelBox& box = ListsMagnetars() ? AfterOnePicture : AfterTwoPictures;
    row.ListText->GetRect().SetSizeDelta(box.sizeDelta);
    row.ListText->GetRect().SetAnchoredPosition(box.position);

    row.ClickButton->onClick.Clear();
    // The name is copied into the handler, because Choose empties Data, which the item belongs to.
    row.ClickButton->onClick.Connect(*this, [this, name = item.ListText] { Choose(name); });
}

void StellarObject1ImageAdapter::Choose(const std::string& name) {
    // Search appends, so rows left here would still be there when the list is next filled.
    ResetItems();
    // First, or the camera would fly at whatever was picked in the sector.
    pinExtraScript->ResetTargetNoDelay();
    SearchSystem::OpenSystem(name, "explore_from_bh_mag", *VisitS2);
    RaiseEvent("ResetToWelcome");
    ParentView->Hide();
}

}  // namespace Zentara::SectorScene::S3
