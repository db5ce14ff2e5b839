#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {

// Keeps a register of the active components of type T, in the order in which they became active.
template <class T, class Base = Component>
class Listed : public Base {
public:
    // Copy it before a loop that switches any of them on or off.
    static const std::vector<T*>& Instances() { return instances_; }
    // Null when none is active.
    static T* First() { return instances_.empty() ? nullptr : instances_.front(); }

protected:
    void OnActivate() override { instances_.push_back(static_cast<T*>(this)); }
    void OnDeactivate() override { std::erase(instances_, static_cast<T*>(this)); }

private:
    inline static std::vector<T*> instances_;
};

}  // namespace Engine
