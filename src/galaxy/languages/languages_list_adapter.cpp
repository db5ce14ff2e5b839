/*
 * Fills a grid with the languages of CommonGlobals::languageDDList and lets a tap choose one. The
 * task that retrieve starts replaces the items after a short wait, and UpdateCell binds a cell to
 * the item at its index.
 */
#include "galaxy/languages/languages_list_adapter.h"

#include "core/globals/common_globals.h"
#include "core/languages/languages.h"
#include "engine/ui/view.h"

namespace Zentara::GalaxyScene::Lists {

void LanguagesListItemViewsHolder::CollectViews() {
    ListText = root->Find("Text")->Get<Text>();
    ClickButton = root->Get<Button>();
}

void LanguagesListAdapter::retrieve() {
    RetrieveDataAndUpdate(static_cast<int>(CommonGlobals::languageDDList.size()));
}

Task LanguagesListAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await Seconds{0.1f};
    std::vector<LanguagesListItemModel> items;
    for (const auto& entry : CommonGlobals::languageDDList) {
        // The count dates from before the wait: a list that has grown since is cut to it.
        if (std::ssize(items) < count) items.push_back({entry->LANGUAGE, entry->CODE});
    }
    SetItems(std::move(items));
}

void LanguagesListAdapter::UpdateCell(LanguagesListItemViewsHolder& holder) {
    const LanguagesListItemModel& item = Data[holder.itemIndex];
    holder.ListText->SetText(item.ListText);
    // A cell is used again for other items, and a handler left on it would change to the earlier
    // language too.
    holder.ClickButton->onClick.Clear();
    holder.ClickButton->onClick.Connect([code = item.Code] {
        Languages::Instance().ChgLang(code);
        GoBack();
    });
    onCellShown(*holder.root, item.Code == Languages::language);
}

}  // namespace Zentara::GalaxyScene::Lists
