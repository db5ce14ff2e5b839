/*
 * Walks the laid-out rectangles of the canvases depth first and hands down what each parent
 * imposes: transform, clip, alpha and the two touch flags. WalkInterface starts a Walker at each
 * root with a matrix that scales units to pixels. HitTest is such a walk that keeps its last
 * match.
 */
#include "engine/ui/walk.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float Invisible = 1 / 255.0f;
// Children may reach out of their parent, so a subtree is passed over only this many units outside the clip.
constexpr float CullMargin = 300;

struct Walker {
    const ShownVisitor &enter, &leave;
    float pixelsPerUnit;

    void Visit(RectTransform& rect, const Shown& parent) const {
        const Appearance own = rect.GetAppearance();
        // Alpha multiplies down the tree, so a faded parent takes its subtree with it, for touches
        // too: 0.05 times 0.05 is 0.0025, below 1/255.
        if (parent.paint.alpha * own.alpha < Invisible) return;
        Shown shown{rect,
                    {parent.paint.toScreen * rect.ToParent(own, pixelsPerUnit), parent.paint.clip,
                     parent.paint.alpha * std::min(own.alpha, 1.0f)},
                    parent.touchable && own.touchable,
                    parent.interactable && own.interactable};
        const Rect bounds = shown.paint.toScreen.Bounds(rect.LocalRect());
        if (!bounds.Grown(CullMargin * pixelsPerUnit).Overlaps(shown.paint.clip)) return;

        enter(shown);
        // Narrowed only after enter has run, so the clip binds the children and leave, but not the
        // rectangle itself.
        if (own.clips)
            shown.paint.clip = shown.paint.clip.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
        for (RectTransform* child : rect.Children()) Visit(*child, shown);
        if (leave) leave(shown);
    }
};

}  // namespace

void WalkInterface(const ShownVisitor& enter, const ShownVisitor& leave) {
    const float scale = Canvas::PixelsPerUnit();
    for (const Canvas* canvas : Canvas::All()) {
        RectTransform& root = canvas->GetRect();
        root.RebuildLayout();
        const Shown screen{root, {{{scale, 0}, {0, scale}}, {{}, Screen().Size()}}};
        Walker{enter, leave, scale}.Visit(root, screen);
    }
}

// What is drawn later lies on top, so each match replaces the one before. A match that is not
// interactable still stops the touch.
Hit HitTest(Vec2 point) {
    Hit hit;
    WalkInterface([&](const Shown& shown) {
        if (shown.touchable && shown.paint.clip.Contains(point) &&
            shown.rect.LocalRect().Contains(shown.paint.toScreen.InversePoint(point)) &&
            std::ranges::any_of(shown.rect.Elements(), &Element::TakesTouches))
            hit = {&shown.rect, shown.interactable};
    });
    return hit;
}

}  // namespace Engine
