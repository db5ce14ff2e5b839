/*
 * Shows and hides views with a transition, and keeps the shown ones in order for GoBack. Show and
 * Hide flip shown_ and raise their signals; OnFrame then moves progress_ towards 1 or 0, which
 * Adjust turns into alpha, shift and scale, and onHidden follows once it is 0. HideAtOnce skips
 * the transition, yet its onHidden still waits for the next frame.
 */
#include "engine/ui/view.h"

#include <utility>

#include "engine/scene/events.h"
#include "engine/scene/world.h"
#include "engine/ui/motion.h"

namespace Engine {
namespace {

// In the order they were shown.
std::vector<Ref<View>>& ShownViews() {
    static std::vector<Ref<View>> views;
    std::erase_if(views, [](const Ref<View>& view) { return !view || !view->IsShown(); });
    return views;
}

}  // namespace

View& View::Named(std::string_view name) {
    for (View* view : World::Get().Root().FindAll<View>())
        if (view->Owner().name == name) return *view;
    throw std::out_of_range("No view is named " + std::string(name));
}

void View::Show() {
    if (shown_) return;
    // The list is swept before this view goes in, while shown_ is still false, so an entry from an
    // earlier showing is dropped and the view is listed once.
    ShownViews().push_back(this);
    shown_ = true;
    leaving_ = false;
    if (raiseOnShow) Owner().SetSiblingIndex(Owner().Parent()->ChildCount());
    onShow();
}

void View::Hide() {
    if (!std::exchange(shown_, false)) return;
    leaving_ = true;
    onHide();
}

void View::ShowAtOnce() {
    progress_ = 1;
    Show();
}

void View::HideAtOnce() {
    progress_ = 0;
    Hide();
}

void View::OnFrame() {
    progress_ = Advance(progress_, shown_, transition.seconds);
    if (progress_ == 0 && std::exchange(leaving_, false)) onHidden();
}

void View::Adjust(Appearance& appearance) const {
    const float eased = EaseOut(progress_);
    appearance.alpha *= eased;
    // With eased at 0.5, a slide of 40 leaves a shift of 20, and a transition scale of 0.9 gives
    // 0.95.
    appearance.shift += transition.slide * (1 - eased);
    appearance.scale *= 1 + (transition.scale - 1) * (1 - eased);
    appearance.touchable &= shown_;
}

void GoBack() {
    const auto& views = ShownViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if ((*view)->hideOnBack && (*view)->IsActive()) return (*view)->Hide();
    RaiseEvent(BackEvent);
}

}  // namespace Engine
