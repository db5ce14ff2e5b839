#pragma once

#include "engine/base/color.h"
#include "engine/scene/signal.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

// A window onto a longer content that a finger drags and flings. It asks for as much room as the content, and
// scrolls when it gets less. The content's anchored position is the negative offset: (0, 0) is the start.
class ScrollView : public Element {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(static_cast<int>(axis)) {}

    bool paged = false;  // comes to rest only on whole windows
    Color barColor{};
    Color fadeColor{};  // a vertical view fades into this at an end beyond which there is more
    Signal<int> onPageChanged;

    // The child "Content", made when first asked for. It is as long as its own layout wants.
    Object& Content();

    // Units from the start.
    float Offset();
    float MaxOffset();
    // Both stop a fling and keep within the content.
    void SetOffset(float offset);
    void GlideTo(float offset);
    // Moves just far enough to show a rectangle of the content.
    void Reveal(RectTransform& rect);
    // For the mouse wheel; false when there is nothing to scroll.
    bool Nudge(float distance);

    int Page();
    void GlideToPage(int page) { GlideTo(page * WindowLength()); }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Adjust(Appearance& appearance) const override { appearance.clips = true; }
    void DrawOver(Painter& painter) override;
    bool TakesTouches() const override { return true; }
    bool WantsDrag(Vec2 direction) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

private:
    RectTransform& ContentRect();
    float WindowLength() const { return GetRect().Size()[axis_]; }
    float Clamped(float offset);
    void MoveTo(float offset);
    void Coast();
    void DrawFades(Painter& painter, float hidden);

    int axis_;
    Ref<RectTransform> content_;
    float moved_ = 0;            // the offset as this view last left it; another value was set from outside
    float velocity_ = 0;         // units a second
    std::optional<float> goal_;  // of a glide
    bool dragging_ = false;
    bool elastic_ = false;  // a finger or a fling may have pulled it past an end
    float barOpacity_ = 0;
    int page_ = 0;
    float pageLength_ = 0;
};

}  // namespace Engine
