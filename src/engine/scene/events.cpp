/*
 * Keeps one signal per event name and one that hears them all.
 */
#include "engine/scene/events.h"

#include <map>
#include <string>

namespace Engine {
namespace {

std::map<std::string, Signal<>> receivers;
Signal<std::string_view> observers;

}  // namespace

void RaiseEvent(std::string_view name) {
    observers(name);
    OnEvent(name)();
}

Signal<>& OnEvent(std::string_view name) {
    // A new name gets an empty signal, so raising it without receivers is harmless.
    return receivers[std::string(name)];
}

Signal<std::string_view>& OnAnyEvent() {
    return observers;
}

void ClearEventReceivers() {
    receivers.clear();
    observers.Clear();
}

}  // namespace Engine
