#include "core/view/pin_text.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace Zentara {
namespace {

// A hidden label needs this much more room to come back than a shown one needs to stay, so that none flickers.
constexpr float ReturnMargin = 0.012f;  // of the shorter screen side

}  // namespace

PinText& PinText::Create(const Template& recipe, const std::string& name, Object& pinHolder, FloatingTarget& target) {
    Object& object = Instantiate(recipe, pinHolder);
    object.name = name;
    PinText& label = object.Get<PinText>();
    label.currentTarget = target;
    label.parent = RectOf(*pinHolder.Parent());
    label.UseMainCamera();
    return label;
}

void PinText::Pick(Vec2 pickScreenPoint) {
    if (FloatingTarget* target = NearestTarget(pickScreenPoint)) currentTarget = target;
}

RectTransform& PinText::Plate() const {
    Object& holder = *title->Owner().Parent();
    return RectOf(&holder == &Owner() ? title->Owner() : holder);
}

void PinText::ChangeSides() {
    Placement placement = Plate().GetPlacement();
    placement.pivot.y = 1 - placement.pivot.y;
    placement.position.y *= -1;
    Plate().Place(placement);
    alpha = group->alpha = 0;
}

Rect PinText::SlideOnScreen() {
    RectTransform& text = Plate();
    const Rect now = text.ScreenRect();
    const float target = rect->ScreenRect().min.x, half = now.Size().x / 2;
    const float reach = half + 2 * ReturnMargin * Screen().ShorterSide();
    const float inside = std::max(std::min(target, Screen().width - reach), reach);
    const float shift = std::clamp(inside - target, -half, half);
    text.SetAnchoredPosition({shift / Canvas::PixelsPerUnit(), text.GetPlacement().position.y});
    return Rect::At({target + shift - half, now.min.y}, now.Size());
}

void LabelCrowd::OnLateFrame() {
    const Rect screen{{}, Screen().Size()};
    std::vector<Rect> taken = ObstacleRects();
    const float side = Screen().ShorterSide();
    const auto isFree = [&](const Rect& rect) {
        return screen.Contains(rect) &&
               std::ranges::none_of(taken, [&](const Rect& other) { return rect.Overlaps(other); });
    };
    for (PinText* label : PlacedLabels()) {
        if (label->withheld || label->importance < leastImportance) {
            label->crowdedOut_ = true;
            continue;
        }
        Rect rect = label->dodges ? label->SlideOnScreen() : RectOf(*label->title).ScreenRect();
        const Vec2 target = label->rect->ScreenRect().min;
        const Rect opposite{{rect.min.x, 2 * target.y - rect.max.y}, {rect.max.x, 2 * target.y - rect.min.y}};
        label->crowdedOut_ = !isFree(rect.Grown(label->crowdedOut_ ? ReturnMargin * side : 0));
        if (label->crowdedOut_ && label->dodges && isFree(opposite.Grown(ReturnMargin * side))) {
            label->ChangeSides();
            label->crowdedOut_ = false;
            rect = opposite;
        }
        if (label->crowdedOut_) continue;
        taken.push_back(rect.Grown(spacing * side));
        if (targetRadius > 0) taken.push_back(Rect{target, target}.Grown(targetRadius * side));
    }
}

std::vector<PinText*> LabelCrowd::PlacedLabels() {
    std::vector<PinText*> labels;
    for (const Object* child : Owner().Children()) {
        PinText* label = child->IsActiveSelf() ? child->Find<PinText>() : nullptr;
        if (label && label->IsPlaced()) labels.push_back(label);
    }
    std::stable_sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->importance > b->importance; });
    return labels;
}

std::vector<Rect> LabelCrowd::ObstacleRects() const {
    std::vector<Rect> rects;
    for (const Ref<RectTransform>& obstacle : obstacles) {
        if (!obstacle || !obstacle->IsActive()) continue;
        const CanvasGroup* group = obstacle->Owner().FindInParents<CanvasGroup>();
        if (!group || group->alpha > 0.1f) rects.push_back(obstacle->ScreenRect());
    }
    return rects;
}

}  // namespace Zentara
