#pragma once

#include <optional>

#include "engine/render/rect.h"
#include "engine/ui/layout_rules.h"

// Interface lengths are units: the window's shorter side is 540 of them. The origin is the top left and y runs down.
namespace Engine {

// Points of a rectangle, in fractions of it.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
}  // namespace Anchor

// Whether a length comes from the anchors or from what the object holds.
enum class Fit { Anchors, Content, ContentAtMostAnchors, ContentAtLeastAnchors };

// Where a rectangle lies in a parent that has no layout group. By default it fills the parent.
struct Placement {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    Vec2 pivot = Anchor::Center;
    Vec2 position{};   // of the pivot, from its place between the anchors
    Vec2 sizeDelta{};  // added to the distance between the anchors
    Fit fitWidth = Fit::Anchors, fitHeight = Fit::Anchors;

    static Placement Fill(Insets margin = {});
    // Its own point `anchor` lies `offset` from the same point of the parent.
    static Placement At(Vec2 anchor, Vec2 offset, Vec2 size);
    // The same, as large as its content.
    static Placement Hug(Vec2 anchor, Vec2 offset = {});
    // Across the parent at its top or bottom, as high as its content.
    static Placement TopEdge(Insets margin = {});
    static Placement BottomEdge(Insets margin = {});

    bool operator==(const Placement&) const = default;
};

// What a rectangle asks of a layout group. The limits hold under anchors too.
struct SizeHints {
    std::optional<float> width, height;  // in place of the content's; such a length never shrinks
    float minWidth = 0, minHeight = 0;
    float maxWidth = Unbounded, maxHeight = Unbounded;
    float grow = 0;              // its share of the spare room; in a column it also gives way when room is short
    std::optional<Align> align;  // in place of the group's
    bool ignoreLayout = false;   // keeps its placement inside a group
};

}  // namespace Engine
