/*
 * Builds a row for each structure type and opens or closes rows, which share a single grid.
 * CreateCategoryList replaces the rows with new ones counted from GalacticTree.
 * DoSomethingWithTheList refills SubsetTree, moves the grid's holder and starts the fetch. Whether
 * a ListItem is open is held by its label's bold style, which MarkOpen sets and IsExpanded reads.
 */
#include "galaxy/lists/category_list.h"

#include "core/languages/language_state.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"
#include "galaxy/lists/basic_grid_adapter.h"
#include "galaxy/state/scene1_globals.h"

namespace Zentara::GalaxyScene::S1 {
namespace {

void MarkOpen(const Object& row, Text& label, bool open) {
    RectOf(row.Child(0)).rotation = open ? 90 : 0;
    label.SetBold(open);
}

// In the order in which each type first occurs.
CountMap CountByType() {
    CountMap counts;
    for (const StructureRef& structure : Scene1GlobalsCommon::GalacticTree) ++counts[structure->TYPE];
    return counts;
}

// The English table ends with the rows' texts, so a translated one ends with their translations.
std::string TranslatedRowText(const std::string& type, std::size_t rowsLeft) {
    const auto& table = CommonGlobals::Instance().OtherStrings;
    const std::string& text = table.at(table.size() - rowsLeft);
    Scene1Globals::cats[type] = Contains(text, " ") ? std::string(Trim(text.substr(0, text.rfind(' ')))) : type;
    return text;
}

// The list and the grid's items are emptied together, since the items are made from the list.
Grids::BasicGridAdapter& EmptiedGrid() {
    Grids::BasicGridAdapter& grid = *Scene1Globals::Instance().gridListAdapter;
    Scene1Globals::SubsetTree.clear();
    grid.RemoveItemsFrom(0, grid.Data.Count());
    return grid;
}

}  // namespace

void CategoryList::CreateCategoryList() {
    CommonGlobals::DestroyObjectsInList(Scene1Globals::categories);
    // A throw in the loop leaves the rows made so far in place, but skips saving "cats" and
    // raising "Update Cats".
    try {
        BuildRows();
    } catch (const std::exception& error) {
        Log(std::string(error.what()) + "\nError in CategoryLists");
    }
}

void CategoryList::BuildRows() {
    const CountMap counts = CountByType();
    const bool english = LanguageState::language == "en";
    for (const auto& [type, count] : counts) {
        const std::string englishText = type + " (" + std::to_string(count) + ")";
        // Relies on categories being empty at the start: it then falls by one a row, from the
        // number of types to 1.
        const std::size_t rowsLeft = counts.size() - Scene1Globals::categories.size();
        const std::string text = english || CommonGlobals::firstTime ? englishText : TranslatedRowText(type, rowsLeft);
        if (english) CommonGlobals::Instance().OtherStrings.push_back(text);

        Object& row = Instantiate(ListItemTemplate, Owner());
        row.name = type;
        row.Get<Text>().SetText(text);
        row.Get<ListItem>().englishText = englishText;
        Scene1Globals::categories.push_back(row);
    }
    Saves().Save("cats", Scene1Globals::cats);
    // No row is open now.
    EmptiedGrid().Owner().Parent()->SetSiblingIndex(Owner().ChildCount() - 1);
    RaiseEvent("Update Cats");
}

void ListItem::DoSomethingWithTheList() {
    Grids::BasicGridAdapter& grid = EmptiedGrid();
    const AtlasList atlases = Scene1GlobalsCommon::GetAtlas(Owner().name, {"RW", "no3D"});
    for (const StructureRef& structure : Scene1GlobalsCommon::GalacticTree) {
        if (structure->TYPE != Owner().name) continue;
        structure->SpriteImage = std::make_shared<Sprite>(Scene1GlobalsCommon::GetMainSprite(structure->IMG, atlases));
        Scene1Globals::SubsetTree.push_back(structure);
    }
    Object& holder = *grid.Owner().Parent();
    // Moved to the front first, so that the row's index does not depend on where the holder was.
    // In Holder, A, B, C the row B has index 2, and moving the holder there gives A, B, Holder, C.
    holder.SetSiblingIndex(0);
    holder.SetSiblingIndex(Owner().SiblingIndex());
    grid.RetrieveDataAndUpdate(static_cast<int>(Scene1Globals::SubsetTree.size()));
}

void ListItem::Expand() {
    for (const Object* row : Owner().Parent()->Children()) {
        // The holder is a sibling of the rows but not one of them.
        if (row->name != "Holder") MarkOpen(*row, row->Get<Text>(), row == &Owner());
    }
}

void ListItem::Collapse() {
    EmptiedGrid();
    MarkOpen(Owner(), Owner().Get<Text>(), false);
}

bool ListItem::IsExpanded() const {
    return Owner().Get<Text>().Style().bold;
}

void ListItem::RemoveAllListeners() {
    Owner().Get<Button>().onClick.Clear();
}

// The flag, the next row and this row's marks change together here. Setting the flag elsewhere
// would leave them out of step.
void StarListItem::ExpandInfo() {
    expanded = !expanded;
    const Object& row = *Owner().Parent();
    row.Parent()->Child(row.SiblingIndex() + 1).SetActive(expanded);
    MarkOpen(row, Owner().Get<Text>(), expanded);
}

}  // namespace Zentara::GalaxyScene::S1
