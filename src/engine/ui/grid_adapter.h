#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/recycling_grid.h"

namespace Engine {

// The items of a grid. Every change is announced to it.
template <class Model>
class ItemList {
public:
    explicit ItemList(RecyclingGrid& grid) : grid_(grid) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const Model& operator[](int index) const { return items_.at(index); }
    const std::vector<Model>& Items() const { return items_; }

    // An index or a count beyond the ends is cut back to them.
    void Insert(int index, const std::vector<Model>& items) {
        items_.insert(items_.begin() + std::clamp(index, 0, Count()), items.begin(), items.end());
        grid_.SetItemCount(Count());
    }
    void Remove(int index, int count) {
        index = std::clamp(index, 0, Count());
        items_.erase(items_.begin() + index, items_.begin() + index + std::clamp(count, 0, Count() - index));
        grid_.SetItemCount(Count());
    }
    void Append(const std::vector<Model>& items) { Insert(Count(), items); }
    void Reset(std::vector<Model> items = {}) {
        items_ = std::move(items);
        grid_.SetItemCount(Count());
    }

private:
    RecyclingGrid& grid_;
    std::vector<Model> items_;
};

// The widgets of one cell. Derive from it and look them up in CollectViews.
struct CellViewsHolder {
    Ref<Object> root;
    int itemIndex = 0;

    virtual ~CellViewsHolder() = default;
    virtual void CollectViews() {}
};

// A recycling grid with its own items and a holder for each cell; a holder lives as long as the grid.
template <class Model, std::derived_from<CellViewsHolder> Holder>
class GridAdapter : public RecyclingGrid {
public:
    ItemList<Model> Data{*this};

protected:
    // Shows `Data[holder.itemIndex]`.
    virtual void UpdateCell(Holder& holder) = 0;

private:
    void FillCell(Object& cell, int index) final {
        Holder& holder = holders_[&cell];
        if (holder.root.Get() != &cell) {
            holder.root = cell;
            holder.CollectViews();
        }
        holder.itemIndex = index;
        UpdateCell(holder);
    }

    std::map<const Object*, Holder> holders_;
};

}  // namespace Engine
