/*
 * Lays out a tree of rectangles in two directions: preferred sizes are asked of the elements and
 * cached, then sizes are handed down from the root. MarkLayoutDirty clears the caches and flags
 * the whole line of parents, and RebuildLayout starts at the topmost rectangle and descends
 * through ArrangeByAnchors or a group's Assign, both ending in Resize and Arrange. Position,
 * rotation and scale stay out of this pass; they enter only when ToParent and ToScreen build
 * transforms. The child and element lists are gathered lazily by Refresh.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

float Limited(float length, float least, float most) {
    // If the limits contradict each other, `least` wins.
    return std::max(least, std::min(length, most));
}

// The content comes as a callable so that it is measured only when the fit needs it.
template <class Measure>
float Fitted(Fit fit, float anchored, Measure content) {
    switch (fit) {
        case Fit::Content:
            return content();
        case Fit::ContentAtMostAnchors:
            return std::min(content(), anchored);
        case Fit::ContentAtLeastAnchors:
            return std::max(content(), anchored);
        default:
            return anchored;
    }
}

}  // namespace

RectTransform& RectOf(Object& object) {
    RectTransform* rect = object.Find<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

RectTransform& RectTransform::Place(const Placement& placement) {
    // The position is copied before the comparison, so a placement that differs only there counts
    // as equal and causes no new layout.
    placement_.position = placement.position;
    if (placement_ == placement) return *this;
    placement_ = placement;
    MarkLayoutDirty();
    return *this;
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Placement placement = placement_;
    placement.sizeDelta = sizeDelta;
    Place(placement);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Placement placement = placement_;
    placement.anchorMin = min;
    placement.anchorMax = max;
    Place(placement);
}

void RectTransform::MoveToScreenPoint(Vec2 point) {
    RectTransform* parent = ParentRect();
    if (!parent) return;
    // This is the point in the parent from which `position` counts. With anchors 0 and 1, a pivot
    // of 0.5 and a parent 400 wide, it lies at 200.
    const Vec2 anchor = glm::mix(placement_.anchorMin, placement_.anchorMax, placement_.pivot) * parent->size_;
    placement_.position = parent->ScreenToLocal(point) - anchor;
}

RectTransform& RectTransform::SetHints(const SizeHints& hints) {
    hints_ = hints;
    MarkLayoutDirty();
    return *this;
}

void RectTransform::SetPreferredSize(Vec2 size) {
    hints_.width = size.x;
    hints_.height = size.y;
    MarkLayoutDirty();
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = Owner().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

void RectTransform::OnChildrenChanged() {
    stale_ = true;
    MarkLayoutDirty();
}

void RectTransform::Refresh() {
    if (!stale_ || !IsAlive()) return;
    children_.clear();
    // RectOf adds a rectangle to a child that lacks one, so each active child takes part in the
    // layout.
    for (Object* child : Owner().Children())
        if (child->IsActiveSelf()) children_.push_back(&RectOf(*child));
    elements_.clear();
    for (const auto& component : Owner().Components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->IsEnabled()) elements_.push_back(element);
    }
    stale_ = false;
}

const std::vector<RectTransform*>& RectTransform::Children() {
    Refresh();
    return children_;
}

const std::vector<Element*>& RectTransform::Elements() {
    Refresh();
    return elements_;
}

Appearance RectTransform::GetAppearance() {
    Appearance appearance;
    for (const Element* element : Elements()) element->Adjust(appearance);
    return appearance;
}

PlaneTransform RectTransform::ToParent(const Appearance& appearance, float pixelsPerUnit) const {
    // Whole pixels keep text and boxes from trembling against each other while they move.
    const Vec2 travel = (assigned_ ? Vec2{} : placement_.position) + appearance.shift;
    // `corner_` excludes the anchored position, which is added here. That is why moving needs no
    // layout, and why a rectangle placed by a group ignores its position.
    const Vec2 corner = corner_ + glm::round(travel * pixelsPerUnit) / pixelsPerUnit;
    const Vec2 stretch = scale * appearance.scale;
    if (rotation == 0 && stretch == Vec2{1}) return {.origin = corner};

    const Vec2 turn{std::cos(Radians(rotation)), std::sin(Radians(rotation))};
    const Vec2 pivot = placement_.pivot * size_;
    PlaneTransform transform{turn * stretch.x, Vec2{-turn.y, turn.x} * stretch.y};
    // The origin is chosen so that the pivot lands where it would without turning or scaling,
    // which makes both act about the pivot.
    transform.origin = corner + pivot - transform.Direction(pivot);
    return transform;
}

PlaneTransform RectTransform::ToScreen() {
    const float pixelsPerUnit = Canvas::PixelsPerUnit();
    PlaneTransform transform;
    // Each parent's transform is applied on the left, after those below it; the conversion from
    // units to pixels comes last.
    for (RectTransform* rect = this; rect; rect = rect->ParentRect())
        transform = rect->ToParent(rect->GetAppearance(), pixelsPerUnit) * transform;
    return PlaneTransform{{pixelsPerUnit, 0}, {0, pixelsPerUnit}} * transform;
}

Rect RectTransform::ScreenRect() {
    RebuildLayout();
    return ToScreen().Bounds(LocalRect());
}

void RectTransform::MarkLayoutDirty() {
    // The parents must be flagged too: their preferred sizes may depend on this one, and Resize
    // stops at a clean rectangle of unchanged size, so the pass would not reach a dirty one
    // beneath it.
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        rect->dirty_ = true;
        rect->preferredWidth_.reset();
        rect->heightForWidth_.reset();
    }
}

void RectTransform::RebuildLayout() {
    // Only the topmost rectangle is arranged from here, since a size can depend on every rectangle
    // above it.
    if (RectTransform* parent = ParentRect()) return parent->RebuildLayout();
    ArrangeByAnchors(Canvas::Size());
}

std::optional<float> RectTransform::FixedLength(int axis) const {
    if (const auto hinted = axis == 0 ? hints_.width : hints_.height) return hinted;
    // When the anchors coincide on this axis the parent's size drops out, and the size delta is
    // the length: anchors both at 0.5 with a delta of 120 give 120. Anchors that lie apart give no
    // fixed length.
    const bool sized = (axis == 0 ? placement_.fitWidth : placement_.fitHeight) == Fit::Anchors &&
                       placement_.anchorMin[axis] == placement_.anchorMax[axis];
    return sized ? std::optional(placement_.sizeDelta[axis]) : std::nullopt;
}

float RectTransform::PreferredWidth() {
    if (const auto fixed = FixedLength(0)) return *fixed;
    if (!preferredWidth_) {
        float width = 0;
        for (Element* element : Elements()) width = std::max(width, element->PreferredWidth());
        preferredWidth_ = Limited(width, hints_.minWidth, hints_.maxWidth);
    }
    return *preferredWidth_;
}

float RectTransform::PreferredHeight(float width) {
    if (const auto fixed = FixedLength(1)) return *fixed;
    // One height is kept, with the width it was measured for in x. Asking for another width
    // measures again and replaces it.
    if (!heightForWidth_ || heightForWidth_->x != width) {
        float height = 0;
        for (Element* element : Elements()) height = std::max(height, element->PreferredHeight(width));
        heightForWidth_ = Vec2{width, Limited(height, hints_.minHeight, hints_.maxHeight)};
    }
    return heightForWidth_->y;
}

void RectTransform::Assign(const Rect& inParent) {
    assigned_ = true;
    corner_ = inParent.min;
    Resize(inParent.Size());
}

void RectTransform::ArrangeByAnchors(Vec2 parentSize) {
    const Placement& at = placement_;
    Vec2 size = (at.anchorMax - at.anchorMin) * parentSize + at.sizeDelta;
    size.x = Limited(Fitted(at.fitWidth, size.x, [&] { return PreferredWidth(); }), hints_.minWidth, hints_.maxWidth);
    // The width must be final before this line, because the content's height is measured for it,
    // as with text that wraps.
    size.y = Limited(Fitted(at.fitHeight, size.y, [&] { return PreferredHeight(size.x); }), hints_.minHeight,
                     hints_.maxHeight);
    assigned_ = false;
    // For anchors 0 and 1, a pivot of 0.5, a parent 400 wide and a width of 300, the corner is 200
    // - 150 = 50.
    corner_ = glm::mix(at.anchorMin, at.anchorMax, at.pivot) * parentSize - at.pivot * size;
    Resize(size);
}

void RectTransform::Resize(Vec2 size) {
    size = glm::max(size, Vec2{0});
    // An unchanged, clean rectangle ends the descent here, which spares its whole subtree.
    if (size == size_ && !dirty_) return;
    size_ = size;
    Arrange();
}

void RectTransform::Arrange() {
    Refresh();
    // Cleared before elements and children are arranged, so that a mark set during that work is
    // kept for a later pass.
    dirty_ = false;
    // The search ends at the first element that arranges the children; later elements are then not
    // asked. Without one, every child follows its own anchors.
    const bool grouped = std::ranges::any_of(elements_, [](Element* element) { return element->ArrangeChildren(); });
    for (RectTransform* child : children_)
        if (!grouped || child->hints_.ignoreLayout) child->ArrangeByAnchors(size_);
}

}  // namespace Engine
