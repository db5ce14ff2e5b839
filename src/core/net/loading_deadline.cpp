/*
 * Keeps the deadline of the latest loading in one slot that all instances share, beside each
 * instance's own copy. End clears the slot only while the two are equal, so an old controller that
 * goes late leaves a newer loading's deadline alone.
 */
#include "core/net/loading_deadline.h"

#include "core/settings/configuration.h"
#include "engine/net/http.h"

namespace Zentara {
namespace {

std::optional<std::chrono::steady_clock::time_point>& Current() {
    static std::optional<std::chrono::steady_clock::time_point> due;
    return due;
}

}  // namespace

void LoadingDeadline::Open() {
    Current() = due_ = Engine::RequestClock()() + Config().requestDeadline;
}

void LoadingDeadline::End() {
    if (due_ && Current() == due_) Current().reset();
    due_.reset();
}

std::optional<std::chrono::steady_clock::time_point> LoadingDeadline::Due() {
    return Current();
}

}  // namespace Zentara
