/*
 * Keeps the tree of scene objects: their places, their active state, their components and their
 * end. A parent owns its children through plain pointers, and world transforms are worked out up
 * the parent chain on each call. Changes to the tree first update links and flags and then run
 * component callbacks, which may change the tree again. Destroyed objects and removed components
 * are therefore handed to the World rather than deleted on the spot.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/type_name.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace Engine {

Object::~Object() {
    // Children go with their parent, so an object that is to be deleted on its own must have left
    // `children_` first, as Detach sees to.
    for (Object* child : children_) delete child;
}

Vec3 Object::Position() const {
    Vec3 position = localPosition;
    for (const Object* up = parent_; up; up = up->parent_) {
        // Scale, then rotation, then offset at each level: with an unrotated parent at x = 10 and
        // scale 2, a local x of 1 lands at 12.
        position = up->localPosition + up->localRotation * (up->localScale * position);
    }
    return position;
}

Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation : localRotation;
}

Vec3 Object::Scale() const {
    return parent_ ? parent_->Scale() * localScale : localScale;
}

Mat4 Object::Matrix() const {
    const Mat4 local = ComposeMatrix(localPosition, localRotation, localScale);
    return parent_ ? parent_->Matrix() * local : local;
}

void Object::SetPosition(Vec3 position) {
    localPosition = position;
    if (!parent_) return;
    const Vec3 offset = Inverse(parent_->Rotation()) * (position - parent_->Position());
    const Vec3 scale = parent_->Scale();
    // Undoes the parent's scale: 4 units away from a parent of scale 2 is a local 2. An axis
    // scaled to 0 cannot be undone and gets 0.
    for (int axis = 0; axis < 3; ++axis) localPosition[axis] = scale[axis] != 0 ? offset[axis] / scale[axis] : 0;
}

void Object::SetRotation(Quat rotation) {
    localRotation = parent_ ? Inverse(parent_->Rotation()) * rotation : rotation;
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    RefreshActivation();
    // The parent hears of the object's own flag even when a inactive ancestor keeps the object
    // inactive as before.
    if (parent_) parent_->NotifyComponents(&Component::OnChildrenChanged);
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("'{}' has no child {}", name, index));
    return *children_[index];
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view wanted) const {
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        // The search goes depth first, so a match deep under the first child comes before a later
        // direct child.
        if (Object* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

Object& Object::AddChild(std::string childName) {
    if (!IsAlive()) throw EmptyRefError();
    Object& child = *children_.emplace_back(new Object(std::move(childName)));
    // Parent and active flag are set before the notice, so that callbacks find the child in place.
    child.parent_ = this;
    child.activeInHierarchy_ = activeInHierarchy_;
    NotifyComponents(&Component::OnChildrenChanged);
    return child;
}

void Object::SetParent(Object& parent) {
    if (!IsAlive() || !parent.IsAlive()) throw EmptyRefError();
    // The checks come before Detach, so a refused move leaves the tree as it was.
    if (parent.IsWithin(*this)) throw std::invalid_argument(fmt::format("'{}' cannot be its own ancestor", name));
    Detach();
    parent_ = &parent;
    parent.children_.push_back(this);
    // Detach leaves the active flag alone, so a move between two active parents causes no
    // deactivation in between.
    RefreshActivation();
    parent.NotifyComponents(&Component::OnChildrenChanged);
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The limit is taken after the object has left the list: among four siblings, index 9 becomes
    // 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
    parent_->NotifyComponents(&Component::OnChildrenChanged);
}

void Object::Destroy() {
    // Only queues the object; it stays alive and in the tree for now.
    World::Get().doomed_.emplace_back(this);
}

void Object::DestroyNow() {
    if (!IsAlive() || std::exchange(destroying_, true)) return;
    // Components are disposed of while the object is still alive and in its place, so OnDeactivate
    // and OnDestroy can use both. `destroying_` stops a callback from starting this again.
    for (Component* component : ComponentsOfTree()) component->Dispose();
    Detach();
    ExpireTree();
    // One of the object's own callbacks may still be running, so its memory must outlast this
    // call.
    World::Get().deadObjects_.emplace_back(this);
}

void Object::DestroyChildrenNow() {
    // Goes through a copy, because each child takes itself out of `children_`.
    for (Object* child : std::vector(children_)) child->DestroyNow();
}

void Object::Attach(Component* component) {
    // Owned from the first line, so the component is freed if the check below throws.
    std::unique_ptr<Component> owned(component);
    if (!IsAlive()) throw EmptyRefError();
    component->owner_ = this;
    components_.push_back(std::move(owned));
    found_.clear();
    NotifyComponents(&Component::OnComponentsChanged);
    World::Get().Admit(*component);
}

void Object::RemoveComponent(Component& component) {
    if (component.disposing_) return;
    component.Dispose();
    component.Expire();
    // Looked up only after Dispose, whose callbacks may add or remove components and so invalidate
    // an earlier iterator.
    const auto slot =
        std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
    // A component may remove itself from its own callback, so it is set aside and not deleted
    // here.
    World::Get().deadComponents_.push_back(std::move(*slot));
    components_.erase(slot);
    found_.clear();
    NotifyComponents(&Component::OnComponentsChanged);
}

void Object::Detach() {
    Object* parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    std::erase(parent->children_, this);
    parent->NotifyComponents(&Component::OnChildrenChanged);
}

void Object::RefreshActivation() {
    const bool before = activeInHierarchy_;
    SpreadActiveFlag();
    if (before == activeInHierarchy_) return;
    // Flags are settled in the whole subtree before the first callback runs, so callbacks do not
    // see a half-switched tree. They run over a collected list, since they may change the
    // component lists.
    for (Component* component : ComponentsOfTree()) component->SyncActivation();
}

void Object::SpreadActiveFlag() {
    const bool active = activeSelf_ && IsAlive() && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this flag alone, so an unchanged flag ends the descent.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (Object* child : children_) child->SpreadActiveFlag();
}

void Object::NotifyComponents(void (Component::*callback)()) {
    // Counts by index and reads the size each time, because a callback may add components and move
    // the vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.disposing_) Guarded([&] { (component.*callback)(); });
    }
}

void Object::ExpireTree() {
    Expire();
    activeInHierarchy_ = false;
    for (const auto& component : components_) component->Expire();
    for (Object* child : children_) child->ExpireTree();
}

std::vector<Component*> Object::ComponentsOfTree() const {
    std::vector<Component*> all;
    VisitComponents([&all](Component& component) { all.push_back(&component); });
    return all;
}

void Object::VisitComponents(const std::function<void(Component&)>& visit) const {
    // An object's own components come before those of its children. `visit` must not change the
    // tree, as these loops run over the live lists.
    for (const auto& component : components_) visit(*component);
    for (const Object* child : children_) child->VisitComponents(visit);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("'{}' has no {}", name, ShortTypeName(type)));
}

Object& Instantiate(const Template& recipe, Object& parent) {
    // The scope lasts until the recipe has returned or thrown.
    const BuildScope scope;
    return recipe(parent);
}

}  // namespace Engine
