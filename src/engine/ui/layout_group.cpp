/*
 * Measures and places children in a row, a column, wrapped lines or a stack. PreferredHeight and
 * ArrangeChildren share Plan, so the height asked for and the final placing follow the same rules.
 * Plan fills slots relative to the padded inside and leaves the children alone; ArrangeChildren
 * then assigns the results. Widths are settled before heights throughout, because a child's height
 * depends on its width.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

constexpr int X = 0, Y = 1;
constexpr float WrapTolerance = 0.01f;

SpaceClaim WidthClaim(RectTransform& child) {
    const float preferred = child.PreferredWidth();
    const SizeHints& hints = child.Hints();
    // A fixed width is its own minimum, so a tight row takes the space from other children.
    return {preferred, child.FixedLength(X) ? preferred : hints.minWidth, hints.maxWidth, hints.grow};
}

SpaceClaim HeightClaim(RectTransform& child, float width) {
    const float preferred = child.PreferredHeight(width);
    const SizeHints& hints = child.Hints();
    // Only a child that grows may fall below its preferred height.
    return {preferred, hints.grow > 0 ? hints.minHeight : preferred, hints.maxHeight, hints.grow};
}

}  // namespace

int ColumnCount(float width, float cellWidth, float spacing) {
    // The last cell needs no gap after it, so one spacing is added to the width: (320 + 10) / (100
    // + 10) gives 3 columns. The tolerance keeps a rounding error from costing a column, and a
    // width too small for one cell still gives 1.
    return cellWidth > 0 ? std::max(1, static_cast<int>((width + spacing + WrapTolerance) / (cellWidth + spacing))) : 1;
}

void LayoutGroup::SetDirection(Direction direction) {
    direction_ = direction;
    GetRect().MarkLayoutDirty();
}

LayoutStyle& LayoutGroup::EditStyle() {
    // Marks the layout before the caller writes, so fetch the style anew for each later change;
    // writing through a kept reference marks nothing.
    GetRect().MarkLayoutDirty();
    return style_;
}

LayoutGroup::Slots LayoutGroup::Members() const {
    Slots slots;
    for (RectTransform* child : GetRect().Children())
        if (!child->Hints().ignoreLayout) slots.push_back({child, {}});
    return slots;
}

float LayoutGroup::PreferredWidth() {
    const Slots slots = Members();
    float total = 0, widest = 0;
    for (const Slot& slot : slots) {
        const float width = style_.cellWidth > 0 ? style_.cellWidth : slot.child->PreferredWidth();
        total += width;
        widest = std::max(widest, width);
    }
    // Each member then counts as the widest: 40, 60 and 50 add up to 180 instead of 150.
    if (style_.equalWidths) total = widest * slots.size();
    // A flow asks for room for everything on one line and wraps only when it is given less.
    const bool sideBySide = direction_ == Direction::Row || direction_ == Direction::Flow;
    return (sideBySide ? total + Gaps(slots.size()) : widest) + style_.padding.Total().x;
}

float LayoutGroup::PreferredHeight(float width) {
    const Slots slots = Plan(width - style_.padding.Total().x, std::nullopt);
    // Without members even the padding takes no height.
    if (slots.empty()) return 0;
    float bottom = 0;
    for (const Slot& slot : slots) bottom = std::max(bottom, slot.rect.max.y);
    return bottom + style_.padding.Total().y;
}

bool LayoutGroup::ArrangeChildren() {
    const Rect inside = GetRect().LocalRect().Inset(style_.padding);
    for (const Slot& slot : Plan(inside.Width(), inside.Height()))
        slot.child->Assign(Rect::At(inside.min + slot.rect.min, slot.rect.Size()));
    return true;
}

LayoutGroup::Slots LayoutGroup::Plan(float width, std::optional<float> height) const {
    Slots slots = Members();
    // Padding wider than the rectangle would make this negative.
    width = std::max(width, 0.0f);
    if (direction_ == Direction::Row) PlanRow(slots, width, height);
    if (direction_ == Direction::Column) PlanColumn(slots, width, height);
    if (direction_ == Direction::Flow) PlanFlow(slots, width);
    if (direction_ == Direction::Stack) PlanStack(slots, width, height);
    return slots;
}

void LayoutGroup::PlanRow(std::span<Slot> slots, float width, std::optional<float> height) const {
    // With equal widths the claims leave out the children's own wishes and differ in nothing.
    std::vector<SpaceClaim> claims;
    for (const Slot& slot : slots)
        claims.push_back(style_.equalWidths ? SpaceClaim{.grow = 1} : WidthClaim(*slot.child));
    LineUp(slots, X, ShareSpace(claims, width - Gaps(slots.size())), width);
    // Must follow LineUp, since the heights are measured at the widths set there.
    AlignVertically(slots, height);
}

void LayoutGroup::PlanColumn(std::span<Slot> slots, float width, std::optional<float> height) const {
    std::vector<SpaceClaim> claims;
    float needed = Gaps(slots.size());
    for (Slot& slot : slots) {
        // HeightClaim below measures at this width.
        AlignAcross(slot, X, width);
        claims.push_back(HeightClaim(*slot.child, slot.rect.Width()));
        needed += claims.back().preferred;
    }
    // Without a given height the room is just what the children prefer plus the gaps, so there is
    // nothing to share out or take away.
    const float room = height.value_or(needed);
    LineUp(slots, Y, ShareSpace(claims, room - Gaps(slots.size())), room);
}

void LayoutGroup::PlanFlow(std::span<Slot> slots, float width) const {
    const int columns = ColumnCount(width, style_.cellWidth, style_.spacing);
    const auto widthOf = [&](const Slot& slot) {
        // Cells widen to fill the line: a width of 350 with cells of 100 and a spacing of 10 gives
        // 3 columns of (350 - 20) / 3 = 110.
        return style_.cellWidth > 0 ? (width - Gaps(columns)) / columns : std::min(slot.child->PreferredWidth(), width);
    };
    for (float top = 0; !slots.empty();) {
        std::vector<float> widths;
        for (float used = 0; widths.size() < slots.size(); used += widths.back() + style_.spacing) {
            const float next = widthOf(slots[widths.size()]);
            // The first child of a line is taken however wide it is, so every round uses up at
            // least one slot and the outer loop ends.
            if (!widths.empty() && used + next > width + WrapTolerance) break;
            widths.push_back(next);
        }
        const std::span<Slot> line = slots.first(widths.size());
        LineUp(line, X, widths, width);
        AlignVertically(line, std::nullopt);
        float bottom = top;
        for (Slot& slot : line) {
            // AlignVertically places each line as if it started at 0, so it is moved down here.
            slot.rect = Rect::At(slot.rect.min + Vec2{0, top}, slot.rect.Size());
            bottom = std::max(bottom, slot.rect.max.y);
        }
        top = bottom + style_.spacing;
        slots = slots.subspan(line.size());
    }
}

void LayoutGroup::PlanStack(std::span<Slot> slots, float width, std::optional<float> height) const {
    for (Slot& slot : slots) AlignAcross(slot, X, width);
    AlignVertically(slots, height);
}

void LayoutGroup::LineUp(std::span<Slot> slots, int axis, std::span<const float> lengths, float room) const {
    const float used = std::accumulate(lengths.begin(), lengths.end(), Gaps(slots.size()));
    // Lengths of 50 and 30 with a spacing of 10 use 90 of a room of 100, which leaves 10 for
    // `justify` to place. An overfull line counts as having none left.
    float at = AlignOffset(style_.justify, std::max(room - used, 0.0f));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].rect.min[axis] = at;
        slots[i].rect.max[axis] = at + lengths[i];
        at += lengths[i] + style_.spacing;
    }
}

void LayoutGroup::AlignVertically(std::span<Slot> slots, std::optional<float> height) const {
    float tallest = 0;
    // Reads the slots' widths, so these must be set by now. The tallest child sets the height when
    // none is given.
    for (const Slot& slot : slots) tallest = std::max(tallest, slot.child->PreferredHeight(slot.rect.Width()));
    for (Slot& slot : slots) AlignAcross(slot, Y, height.value_or(tallest));
}

void LayoutGroup::AlignAcross(Slot& slot, int axis, float room) const {
    RectTransform& child = *slot.child;
    const SizeHints& hints = child.Hints();
    const Align usual = direction_ == Direction::Row ? Align::Center : Align::Stretch;
    // The child's own hint goes before the group's style, and that before the usual.
    const Align align = hints.align.value_or(style_.align.value_or(usual));

    float length = std::min(room, axis == X ? hints.maxWidth : hints.maxHeight);
    if (align != Align::Stretch)
        length = std::min(length, axis == X ? child.PreferredWidth() : child.PreferredHeight(slot.rect.Width()));
    // A fixed length overrides the room and the maximum, so such a child may stick out.
    length = child.FixedLength(axis).value_or(length);
    // A stretched child can still be shorter than the room and is then centred: with a maximum of
    // 120 in a room of 200 it starts at 40.
    slot.rect.min[axis] = AlignOffset(align == Align::Stretch ? Align::Center : align, room - length);
    slot.rect.max[axis] = slot.rect.min[axis] + length;
}

}  // namespace Engine
