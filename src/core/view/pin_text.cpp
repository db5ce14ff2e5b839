#include "core/view/pin_text.h"

#include <algorithm>

#include "engine/device/screen.h"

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

void LabelCrowd::OnLateFrame() {
    const Rect screen{{}, Screen().Size()};
    std::vector<Rect> taken = ObstacleRects();
    for (PinText* label : PlacedLabels()) {
        if (label->importance < leastImportance) {
            label->crowdedOut_ = true;
            continue;
        }
        const Rect rect = RectOf(*label->title).ScreenRect();
        const float margin = label->crowdedOut_ ? ReturnMargin * Screen().ShorterSide() : 0;
        const auto covers = [&](const Rect& other) { return rect.Grown(margin).Overlaps(other); };
        label->crowdedOut_ = !screen.Contains(rect.Grown(margin)) || std::any_of(taken.begin(), taken.end(), covers);
        if (!label->crowdedOut_) taken.push_back(rect.Grown(spacing * Screen().ShorterSide()));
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
