#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

enum class Direction {
    Row,
    Column,
    Flow,   // rows that wrap
    Stack,  // all children on top of one another
};

// How a layout group lines its children up.
struct LayoutStyle {
    float spacing = 0;
    Insets padding{};
    Align justify = Align::Start;  // along the row or column
    std::optional<Align> align;    // across it; by default rows centre their children and the others stretch them
    bool equalWidths = false;      // in a row
    float cellWidth = 0;           // makes a flow a grid of equal columns that are at least this wide
};

// Places the object's children by their preferred sizes, and asks for the room that they need: none when empty.
class LayoutGroup : public Element {
public:
    explicit LayoutGroup(Direction direction, const LayoutStyle& style = {}) : direction_(direction), style_(style) {}

    void SetDirection(Direction direction);
    const LayoutStyle& Style() const { return style_; }
    // For changes: `group.EditStyle().padding.bottom = 20`.
    LayoutStyle& EditStyle();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool ArrangeChildren() override;

private:
    // Rectangles are from the corner inside the padding.
    struct Slot {
        RectTransform* child;
        Rect rect;
    };
    using Slots = std::vector<Slot>;

    Slots Members() const;
    // Without a height, the slots take what they need.
    Slots Plan(float width, std::optional<float> height) const;
    void PlanRow(std::span<Slot> slots, float width, std::optional<float> height) const;
    void PlanColumn(std::span<Slot> slots, float width, std::optional<float> height) const;
    void PlanFlow(std::span<Slot> slots, float width) const;
    void PlanStack(std::span<Slot> slots, float width, std::optional<float> height) const;
    void LineUp(std::span<Slot> slots, int axis, std::span<const float> lengths, float room) const;
    void AlignAcross(Slot& slot, int axis, float room) const;
    void AlignVertically(std::span<Slot> slots, std::optional<float> height) const;
    float Gaps(std::size_t count) const { return count > 1 ? style_.spacing * (count - 1) : 0; }

    Direction direction_;
    LayoutStyle style_;
};

// How many columns of at least `cellWidth` fit.
int ColumnCount(float width, float cellWidth, float spacing);

}  // namespace Engine
