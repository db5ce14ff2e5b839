#pragma once

#include <chrono>
#include <optional>

namespace Zentara {

// While a scene loads, the requests it waits on, however many it sends one after another, must all be answered within
// one request deadline of the loading's start, so that the loading ends by then whatever the server does. A scene's
// controller opens it as its loading starts and ends it when the loading is done, or when the controller goes.
class LoadingDeadline {
public:
    LoadingDeadline() = default;
    LoadingDeadline(const LoadingDeadline&) = delete;
    LoadingDeadline& operator=(const LoadingDeadline&) = delete;
    ~LoadingDeadline() { End(); }

    void Open();
    void End();

    // When the loading under way must be done; none while no scene loads.
    static std::optional<std::chrono::steady_clock::time_point> Due();

private:
    // Of this loading, which another scene's may have replaced.
    std::optional<std::chrono::steady_clock::time_point> due_;
};

}  // namespace Zentara
