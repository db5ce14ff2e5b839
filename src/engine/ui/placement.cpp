/*
 * Builds the ready-made placements: those with margins keep the anchors at the parent's corners,
 * the others sit on a single anchor point.
 */
#include "engine/ui/placement.h"

namespace Engine {
namespace {

Placement Between(Insets margin, Vec2 pivot) {
    // With margins of 10 left and 30 right and a centred pivot, x is 10 - 20 = -10 and the width
    // shrinks by 40, which puts the left edge at 10.
    return {.pivot = pivot,
            .position = Vec2{margin.left, margin.top} - margin.Total() * pivot,
            .sizeDelta = -margin.Total()};
}

Placement Edge(Insets margin, Vec2 pivot) {
    Placement placement = Between(margin, pivot);
    // When the content is lower than the span, the pivot at the top or bottom keeps the rectangle
    // on that edge.
    placement.fitHeight = Fit::ContentAtMostAnchors;
    return placement;
}

}  // namespace

Placement Placement::Fill(Insets margin) {
    return Between(margin, Anchor::Center);
}

Placement Placement::At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}

Placement Placement::Hug(Vec2 anchor, Vec2 offset) {
    return {anchor, anchor, anchor, offset, {}, Fit::Content, Fit::Content};
}

Placement Placement::TopEdge(Insets margin) {
    return Edge(margin, Anchor::Top);
}

Placement Placement::BottomEdge(Insets margin) {
    return Edge(margin, Anchor::Bottom);
}

}  // namespace Engine
