#include "core/view/pin_text.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/device/screen.h"
#include "engine/ui/view.h"

namespace Zentara {
namespace {

// A hidden label needs this much more room to come back than a shown one needs to stay, so that none flickers.
constexpr float ReturnMargin = 0.012f;  // of the shorter screen side
// Of two equally important labels, the one on show stays until the other's target is this many times nearer, so that
// two targets at much the same distance do not take turns.
constexpr float NearerMargin = 1.15f;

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
    const Rect room = Room();
    const std::vector<Rect> interface = ObstacleRects();
    std::vector<Rect> labels;
    const float side = Screen().ShorterSide();
    const auto clearOf = [](const Rect& rect, const std::vector<Rect>& others) {
        return std::ranges::none_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
    };
    // A name that the screen's edge cuts, or that lies under the interface or on another, cannot be read.
    for (PinText* label : PlacedLabels()) {
        const Rect rect = RectOf(*label->title).ScreenRect();
        const Rect needed = rect.Grown(label->crowdedOut_ ? ReturnMargin * side : 0);
        const bool shown = room.Contains(needed) && clearOf(needed, interface);
        label->crowdedOut_ = !shown || (!IsPicked(*label) && !clearOf(needed, labels));
        if (!label->crowdedOut_) labels.push_back(rect.Grown(spacing * side));
    }
}

Rect LabelCrowd::Room() const {
    Rect screen{{}, Screen().Size()};
    if (ceiling && ceiling->IsActive()) screen.min.y = std::max(screen.min.y, ceiling->ScreenRect().max.y);
    return screen;
}

// An object may have several points that can be picked, such as a spiral arm, and its label stands over one of them.
bool LabelCrowd::IsPicked(const PinText& label) const {
    return pin && pin->currentTarget && label.currentTarget &&
           label.currentTarget->Owner().name == pin->currentTarget->Owner().name;
}

std::vector<PinText*> LabelCrowd::PlacedLabels() const {
    std::vector<PinText*> labels;
    for (const Object* child : Owner().Children()) {
        PinText* label = child->IsActiveSelf() ? child->Find<PinText>() : nullptr;
        if (!label) continue;
        // One that comes back must first be seen to have room, or it would show for a frame wherever it lands.
        if (!label->IsPlaced()) label->crowdedOut_ = true;
        if (label->IsPlaced()) labels.push_back(label);
    }
    std::vector<std::tuple<bool, float, float, PinText*>> ranked;
    for (PinText* label : labels) ranked.emplace_back(IsPicked(*label), label->importance, Nearness(*label), label);
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& rank) {
        const auto& [picked, importance, nearness, label] = rank;
        return std::tuple(picked, importance, nearness);
    });
    std::ranges::transform(ranked, labels.begin(), [](const auto& rank) { return std::get<PinText*>(rank); });
    return labels;
}

float LabelCrowd::Nearness(const PinText& label) {
    const auto point = label.ScreenPosition(*label.currentTarget);
    const float depth = point ? std::max(point->z, std::numeric_limits<float>::min()) : 0;
    return (label.crowdedOut_ ? 1 : NearerMargin) / depth;
}

std::vector<Rect> LabelCrowd::ObstacleRects() const {
    std::vector<Rect> rects;
    for (const Ref<RectTransform>& obstacle : obstacles) {
        if (!obstacle || !obstacle->IsActive()) continue;
        if (const auto* view = obstacle->Owner().Find<View>(); view && !view->IsShown()) continue;
        const CanvasGroup* group = obstacle->Owner().FindInParents<CanvasGroup>();
        if (!group || group->alpha > 0.1f) rects.push_back(obstacle->ScreenRect());
    }
    return rects;
}

}  // namespace Zentara
