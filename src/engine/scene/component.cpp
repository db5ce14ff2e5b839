/*
 * Steps a component through creation, activation and disposal, with flags that keep a callback
 * from running twice for one change.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/object.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    owner_->NotifyComponents(&Component::OnComponentsChanged);
    SyncActivation();
}

bool Component::IsActive() const {
    return enabled_ && !disposing_ && owner_->IsActiveInHierarchy();
}

void Component::Remove() {
    owner_->RemoveComponent(*this);
}

void Component::Create() {
    if (disposing_) return;
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::SyncActivation() {
    if (!created_ || activated_ == IsActive()) return;
    // Flipped before the callback, so that a nested call sees the new state.
    activated_ = !activated_;
    Guarded([this] { activated_ ? OnActivate() : OnDeactivate(); });
}

void Component::Dispose() {
    if (std::exchange(disposing_, true)) return;
    // `disposing_` already makes IsActive false, so an active component gets OnDeactivate before
    // OnDestroy.
    SyncActivation();
    if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
