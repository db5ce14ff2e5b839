#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/ref.h"

namespace Engine {

// A list of actions that run, in the order of their connection, when something happens.
template <class... Args>
class Signal {
public:
    using Action = std::function<void(Args...)>;

    void Connect(Action action) { slots_.push_back({std::nullopt, std::move(action)}); }

    // The action lasts as long as `owner`. It is a member function of the owner, with the signal's arguments or with
    // none, or else any function of the signal's arguments.
    template <std::derived_from<Referable> Owner, class Function>
    void Connect(Owner& owner, Function function) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.IsLive(); });
        slots_.push_back({Ref<const Referable>(owner), [&, function](Args... args) mutable {
                              if constexpr (!std::is_member_function_pointer_v<Function>) {
                                  function(args...);
                              } else if constexpr (std::is_invocable_v<Function, Owner&, Args...>) {
                                  (owner.*function)(args...);
                              } else {
                                  (owner.*function)();
                              }
                          }});
    }

    void Clear() { slots_.clear(); }

    void operator()(Args... args) const {
        // A copy: an action may connect to this signal, or clear it.
        for (const Slot& slot : std::vector<Slot>(slots_)) {
            if (slot.IsLive()) Guarded([&] { slot.action(args...); });
        }
    }

private:
    struct Slot {
        std::optional<Ref<const Referable>> owner;
        Action action;
        bool IsLive() const { return !owner || *owner; }
    };
    std::vector<Slot> slots_;
};

}  // namespace Engine
