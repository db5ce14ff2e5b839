#pragma once

#include "core/records/prelude.h"
#include "engine/ui/grid_adapter.h"

namespace Zentara::GalaxyScene {

// A recycling grid with the edits that all of the galaxy scenes' lists offer.
template <class Model, class Holder>
class EditableGrid : public GridAdapter<Model, Holder> {
public:
    void AddItemsAt(int index, const std::vector<Model>& items) { this->Data.Insert(index, items); }
    void RemoveItemsFrom(int index, int count) { this->Data.Remove(index, count); }
    void SetItems(std::vector<Model> items) { this->Data.Reset(std::move(items)); }
    void OnDataRetrieved(const std::vector<Model>& newItems) { AddItemsAt(this->Data.Count(), newItems); }
};

}  // namespace Zentara::GalaxyScene
