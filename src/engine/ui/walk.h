#pragma once

#include <functional>

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// A rectangle as it stands on the screen, with all that its parents do to it.
struct Shown {
    RectTransform& rect;
    PaintState paint;
    bool touchable = true;
    bool interactable = true;

    // The pixels that it covers and that are not clipped away.
    Rect VisibleRect() const { return paint.toScreen.Bounds(rect.LocalRect()).Intersection(paint.clip); }
};

using ShownVisitor = std::function<void(const Shown&)>;

// Lays out every canvas and visits its rectangles in drawing order, but for what is faded out or scrolled far away.
// `leave` follows a rectangle's children.
void WalkInterface(const ShownVisitor& enter, const ShownVisitor& leave = {});

// Where a touch at a point of the screen stops.
struct Hit {
    RectTransform* rect = nullptr;  // null when the touch passes the interface by
    bool interactable = false;
};
Hit HitTest(Vec2 point);

}  // namespace Engine
