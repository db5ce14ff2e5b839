#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

// A node of a scene: a name, a transform, ordered children and components. Its scene owns it.
class Object final : public Referable {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const;
    Mat4 Matrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Null for the scene's root alone.
    Object* Parent() const { return parent_; }
    // Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws when there is no such child.
    Object& Child(int index) const;
    int SiblingIndex() const;
    bool IsWithin(const Object& ancestor) const;
    // The first object of that name below this one, depth first, active or not; null when there is none.
    Object* Find(std::string_view wanted) const;

    Object& AddChild(std::string childName);
    // Becomes the last child, and keeps its local transform.
    void SetParent(Object& parent);
    void SetSiblingIndex(int index);

    // Outside a BuildScope the new component's OnCreate and OnActivate run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    // The Find functions give null when there is no such component; Get throws.
    template <class T>
    T* Find() const {
        const std::type_info& wanted = typeid(T);
        for (const FoundComponent& known : found_) {
            if (known.type == &wanted) return static_cast<T*>(known.component);
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            if ((found = dynamic_cast<T*>(component.get()))) break;
        }
        found_.push_back({&wanted, found});
        return found;
    }
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    // These three look at this object too, and at inactive objects.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        VisitComponents([&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // At the frame's end, with everything below it.
    void Destroy();
    // Handles read as empty at once; the memory stays until the frame's end, so running code is safe.
    void DestroyNow();
    void DestroyChildrenNow();

    ~Object();

private:
    friend class Component;
    friend class World;

    void Attach(Component* component);
    void RemoveComponent(Component& component);
    void Detach();
    void RefreshActivation();
    void SpreadActiveFlag();
    void NotifyComponents(void (Component::*callback)());
    void ExpireTree();
    std::vector<Component*> ComponentsOfTree() const;
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    // What Find gave for each kind asked for, until the components change: the layout asks many times a frame.
    struct FoundComponent {
        const std::type_info* type;
        void* component;
    };

    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<FoundComponent> found_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

// A recipe for an object: it adds one child, with all that belongs to it, to `parent` and returns that child.
using Template = std::function<Object&(Object& parent)>;

// Builds the template; its components are created once it is complete.
Object& Instantiate(const Template& recipe, Object& parent);

}  // namespace Engine
