/*
 * Reports what can be seen and touched, and scrolls to what cannot be seen yet. The lists of
 * labels and controls come from a walk in drawing order, so later entries lie above earlier ones.
 * Touch points are confirmed by a hit test. Scrolling searches the tree of rectangles instead,
 * because it must also find what is clipped away.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"

namespace Engine {
namespace {

constexpr float LeastOpacity = 0.1f;

Text* LegibleText(const Shown& shown) {
    Text* text = shown.rect.Owner().Find<Text>();
    // The text's own alpha and the inherited opacity multiply: 0.5 * 0.15 = 0.075 lies below the
    // limit and counts as unseen.
    const bool legible = text && text->IsEnabled() && !text->GetText().empty() &&
                         text->color.a * shown.paint.alpha >= LeastOpacity && !shown.VisibleRect().Empty();
    return legible ? text : nullptr;
}

// The last match in drawing order, scrolled away or not.
RectTransform* FindUnhidden(RectTransform& rect, const std::function<bool(Object&)>& matches) {
    const Appearance appearance = rect.GetAppearance();
    // A faded object ends the search for its whole subtree.
    if (appearance.alpha < LeastOpacity) return nullptr;
    RectTransform* found = matches(rect.Owner()) ? &rect : nullptr;
    // A match further down replaces its parent's, and a later child's replaces an earlier one's.
    for (RectTransform* child : rect.Children())
        if (RectTransform* below = FindUnhidden(*child, matches)) found = below;
    return found;
}

bool RevealMatch(const std::function<bool(Object&)>& matches) {
    const auto scrollable = [&](Object& object) { return matches(object) && object.FindInParents<ScrollView>(); };
    RectTransform* found = nullptr;
    for (const Canvas* canvas : Canvas::All())
        if (RectTransform* rect = FindUnhidden(canvas->GetRect(), scrollable)) found = rect;
    if (!found) return false;
    // Aims at the enclosing control, so that all of a button comes into view and not just its
    // caption.
    if (const Control* control = found->Owner().FindInParents<Control>()) found = &control->GetRect();
    // Goes on past the first scroll view, since one may be nested in another that has to move too.
    for (RectTransform* above = found->ParentRect(); above; above = above->ParentRect())
        if (auto* scroll = above->Owner().Find<ScrollView>()) scroll->Reveal(*found);
    return true;
}

}  // namespace

std::vector<VisibleLabel> VisibleLabels() {
    std::vector<VisibleLabel> labels;
    WalkInterface([&](const Shown& shown) {
        const Image* ground = shown.rect.Owner().Find<Image>();
        // Drops only labels that lie wholly within the ground; one that sticks out stays. This
        // comes before the object's own text is added, which therefore survives.
        if (ground && ground->HidesInterfaceAt(shown.paint.alpha))
            std::erase_if(labels, [&](const VisibleLabel& label) { return shown.VisibleRect().Contains(label.rect); });
        if (Text* text = LegibleText(shown))
            labels.push_back(
                {text->GetText(), shown.VisibleRect(), text->Truncated(), text->FitsItsBox(), text->LineCount()});
    });
    return labels;
}

std::vector<VisibleControl> VisibleControls() {
    std::vector<VisibleControl> controls;
    WalkInterface([&](const Shown& shown) {
        Object& object = shown.rect.Owner();
        Control* control = object.Find<Control>();
        if (control && control->IsEnabled() && shown.touchable && shown.interactable &&
            shown.paint.alpha >= LeastOpacity && !shown.VisibleRect().Empty())
            controls.push_back({control, object.name, {}, shown.VisibleRect()});
        if (const Text* text = LegibleText(shown)) {
            // A control is visited before the labels below it, so it is already listed here. A
            // label whose control was left out is skipped.
            const auto owner = std::ranges::find(controls, object.FindInParents<Control>(), &VisibleControl::control);
            if (owner != controls.end()) owner->texts.push_back(text->GetText());
        }
    });
    return controls;
}

std::optional<Vec2> TouchPoint(const VisibleControl& control) {
    // The centre comes first, then points 15% in from the sides, so a partly covered control can
    // still be hit. On a width of 200 the tries are at 100, 30 and 170.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = control.rect.min + control.rect.Size() * Vec2{x, y};
            if (ControlAt(HitTest(point)) == control.control) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindTouchPoint(std::string_view textOrName) {
    auto controls = VisibleControls();
    // Puts the topmost control first.
    std::ranges::reverse(controls);
    // Every control is tried by text before the first is tried by name. A match that is covered is
    // passed over for the next one.
    for (const bool byText : {true, false}) {
        for (const VisibleControl& control : controls) {
            if (byText ? std::ranges::count(control.texts, textOrName) == 0 : control.name != textOrName) continue;
            if (const auto point = TouchPoint(control)) return point;
        }
    }
    return std::nullopt;
}

bool ScrollIntoView(std::string_view textOrName) {
    const auto isControl = [&](Object& object) {
        const Text* text = object.Find<Text>();
        return (text && text->GetText() == textOrName && object.FindInParents<Control>()) ||
               (object.name == textOrName && object.Find<Control>());
    };
    const auto isLabel = [&](Object& object) {
        const Text* text = object.Find<Text>();
        return text && Contains(text->GetText(), textOrName);
    };
    // Exact matches on controls go first; otherwise a label that merely contains the words could
    // win over the button that bears them.
    return RevealMatch(isControl) || RevealMatch(isLabel);
}

}  // namespace Engine
