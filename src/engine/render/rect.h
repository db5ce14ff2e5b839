/*
 * Plain value types for layout and painting: margins, upright rectangles and affine transforms of
 * the plane, with y pointing down. Rectangles are not kept in order, so operations such as
 * intersecting or shrinking may give an inverted one, and Empty is how callers find out.
 */
#pragma once

#include <array>

#include "engine/base/math.h"

namespace Engine {

// Space on the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, y, x, y}; }
    // What the insets add to a size, not a position.
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

// An upright rectangle from its top-left to its bottom-right corner.
struct Rect {
    Vec2 min{}, max{};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return At(center - size / 2.0f, size); }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    // Negated so that a rectangle with a coordinate that is not a number is empty too.
    bool Empty() const { return !(max.x > min.x && max.y > min.y); }
    // Clockwise from the top left.
    std::array<Vec2, 4> Corners() const { return {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}; }

    // Left and top edges belong to the rectangle, right and bottom do not, so a point on the
    // border between two neighbours is in just one.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    // Here shared edges are allowed on all sides, so a rectangle contains itself.
    bool Contains(const Rect& o) const {
        return o.min.x >= min.x && o.min.y >= min.y && o.max.x <= max.x && o.max.y <= max.y;
    }
    bool Overlaps(const Rect& o) const { return !Intersection(o).Empty(); }
    // Rectangles that lie apart give an inverted result, which Empty reports.
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    // Empty rectangles are not skipped: a default one pulls the point (0, 0) in.
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    // A negative margin shrinks, and may turn a small rectangle inside out.
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Inset(Insets by) const { return {min + Vec2{by.left, by.top}, max - Vec2{by.right, by.bottom}}; }
    bool operator==(const Rect&) const = default;
};

// Moves, turns and scales the plane.
struct PlaneTransform {
    // The defaults leave points where they are.
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{};

    // Leaves out the origin, as offsets and sizes must not move.
    Vec2 Direction(Vec2 d) const { return xAxis * d.x + yAxis * d.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    // The right-hand transform applies first, in the coordinates of the left-hand one.
    PlaneTransform operator*(const PlaneTransform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    // Not finite when the transform flattens the plane.
    Vec2 InversePoint(Vec2 p) const {
        // Undoes the move, then solves for both axes by their determinant. With axes (2, 0) and
        // (0, 2) and origin (10, 10), the point (14, 16) gives (8, 12) / 4 = (2, 3).
        const Vec2 d = p - origin;
        return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} /
               (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    }
    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        // Each axis adds its absolute extent: a unit square turned by 45 degrees becomes about
        // 1.41 wide and high.
        return Rect::Around(Point(rect.Center()), glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height());
    }
};

}  // namespace Engine
