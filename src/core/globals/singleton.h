#pragma once

#include "core/records/prelude.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace Zentara {

// A component of which each scene has one, reachable from anywhere.
template <class T>
class Singleton : public Component {
public:
    // The registered one, else the scene's first active one, else a new one.
    static T& Instance() {
        if (!instance) instance = World::Get().FindActive<T>();
        if (!instance) instance = World::Get().Root().AddChild(ShortTypeName(typeid(T))).template Add<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }

private:
    inline static Ref<T> instance;
};

}  // namespace Zentara
