/*
 * Runs a popup from its template to its destruction. PopupDatabase instantiates it under its own
 * object, ShowInTurn shows it or queues it behind a popup that awaits an answer, and OnFrame hides
 * it on a tap or after a delay. Hiding leads to destruction through the onHidden connection made
 * in OnCreate.
 */
#include "engine/ui/popup.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/motion.h"

namespace Engine {

void Popup::SetLabelTexts(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < std::min(texts.size(), labels.size()); ++i) labels[i]->SetText(texts[i]);
}

void Popup::ShowInTurn() {
    for (Popup* other : World::Get().Root().FindAll<Popup>()) {
        if (other == this || !other->AwaitsAnswer()) continue;
        // This runs again when the other popup is hidden, and the search starts afresh, so the
        // wait may pass on to a different popup.
        waiting_ = true;
        // Another question may have come first by then.
        other->onHidden.Connect(*this, &Popup::ShowInTurn);
        return;
    }
    waiting_ = false;
    Show();
}

void Popup::Withdraw() {
    // A waiting popup has not had its turn on screen, so it is destroyed directly instead of
    // through onHidden.
    if (waiting_) return Owner().DestroyNow();
    Hide();
}

void Popup::OnCreate() {
    View::OnCreate();
    onHidden.Connect(Owner(), &Object::Destroy);
}

void Popup::OnFrame() {
    View::OnFrame();
    if (!IsShown()) return;
    // The tap that opened it is older than the popup.
    const auto dismisses = [this](const Finger& finger) { return finger.IsTap() && finger.age < shownSeconds_; };
    // Taps are judged before this frame's time is added, so on the first shown frame, at 0
    // seconds, no finger is young enough to dismiss it.
    const bool clicked = hideOnClickAnywhere && std::ranges::any_of(Input().fingers, dismisses);
    shownSeconds_ += InterfaceSeconds();
    if (clicked || (autoHide && shownSeconds_ >= autoHideDelay)) Hide();
}

PopupDatabase& PopupDatabase::OfScene() {
    if (auto* database = World::Get().FindActive<PopupDatabase>()) return *database;
    throw std::out_of_range("The scene has no popup database");
}

Popup& PopupDatabase::GetPopup(std::string_view name) {
    const auto recipe = templates.find(name);
    if (recipe == templates.end()) throw std::out_of_range("No popup is named " + std::string(name));
    return Instantiate(recipe->second, Owner()).Get<Popup>();
}

}  // namespace Engine
