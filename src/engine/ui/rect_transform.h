#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/placement.h"

namespace Engine {

// The rectangle of an interface object. Moving, turning and scaling it are free; other changes redo the layout
// along its line of parents before the next drawing.
class RectTransform : public Component {
public:
    float rotation = 0;  // degrees clockwise about the pivot
    Vec2 scale{1, 1};    // about the pivot; a negative one mirrors

    const Placement& GetPlacement() const { return placement_; }
    RectTransform& Place(const Placement& placement);
    Vec2 AnchoredPosition() const { return placement_.position; }
    void SetAnchoredPosition(Vec2 position) { placement_.position = position; }
    Vec2 SizeDelta() const { return placement_.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchors(Vec2 min, Vec2 max);
    // Moves the pivot onto a point of the screen, in pixels.
    void MoveToScreenPoint(Vec2 point);

    const SizeHints& Hints() const { return hints_; }
    RectTransform& SetHints(const SizeHints& hints);
    void SetPreferredSize(Vec2 size);

    // These four are as of the last layout. Local points are units from the rectangle's top-left corner.
    Vec2 Size() const { return size_; }
    Rect LocalRect() const { return {{}, size_}; }
    PlaneTransform ToScreen();
    Vec2 ScreenToLocal(Vec2 point) { return ToScreen().InversePoint(point); }
    // In pixels, after any pending layout.
    Rect ScreenRect();

    // Does now whatever layout is pending on this rectangle's canvas.
    void RebuildLayout();
    void MarkLayoutDirty();

    RectTransform* ParentRect() const;
    // The rectangles of the children that are switched on, and the object's enabled elements.
    const std::vector<RectTransform*>& Children();
    const std::vector<Element*>& Elements();
    Appearance GetAppearance();
    PlaneTransform ToParent(const Appearance& appearance, float pixelsPerUnit) const;

    // For layout groups: what the rectangle asks for, and what it gets.
    std::optional<float> FixedLength(int axis) const;
    float PreferredWidth();
    float PreferredHeight(float width);
    void Assign(const Rect& inParent);

protected:
    void OnChildrenChanged() override;
    void OnComponentsChanged() override { OnChildrenChanged(); }

private:
    void Refresh();
    void Arrange();
    void ArrangeByAnchors(Vec2 parentSize);
    void Resize(Vec2 size);

    Placement placement_;
    SizeHints hints_;
    Vec2 corner_{}, size_{};  // the corner is without the anchored position
    bool assigned_ = false;   // by a group, so the anchored position does not count

    std::vector<RectTransform*> children_;
    std::vector<Element*> elements_;
    bool stale_ = true, dirty_ = true;
    std::optional<float> preferredWidth_;
    std::optional<Vec2> heightForWidth_;
};

// The object's rectangle; one that fills the parent is added when it has none.
RectTransform& RectOf(Object& object);
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.Owner());
}

}  // namespace Engine
