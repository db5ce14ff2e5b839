#pragma once

#include <string_view>

#include "engine/scene/signal.h"

// The bus of named game events. Receivers run at once, active or not, and leave with their scene.
namespace Engine {

// Raised by the system's back key when no open view or popup takes it.
inline constexpr std::string_view BackEvent = "Back";

void RaiseEvent(std::string_view name);

// The receivers of one event: `OnEvent("FinishLoading").Connect(controller, &Controller::LoadingFinished)`.
Signal<>& OnEvent(std::string_view name);

// Told the name of every event, before its receivers run.
Signal<std::string_view>& OnAnyEvent();

void ClearEventReceivers();

}  // namespace Engine
