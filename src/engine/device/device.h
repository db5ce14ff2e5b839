#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/device/screen.h"

namespace Engine {

// The machine that the app runs on. It starts as a fixed stand-in, so that tests repeat; the app assigns ThisDevice().
struct DeviceInfo {
    int memoryMegabytes = 8192;
    std::string language = "en";
    std::string model = "Test device";
    std::string operatingSystem = "Test system";
    // Whether the user lets the screen turn with the device. A window can always be reshaped.
    bool autoRotateOn = true;
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::sys_days{std::chrono::year{2025} / 1 / 1};
    };
    // Hands an address to the browser or to the app that claims its scheme; throws when none takes it.
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    // Set by Quit; the frame loop ends after the current frame.
    bool quitRequested = false;
};

DeviceInfo& Device();
DeviceInfo ThisDevice();

void OpenUrl(const std::string& url);
void Quit();
void KeepScreenAwake(bool awake);
// The ways that a phone may turn. A desktop window follows its own shape.
void AllowOrientation(Orientation orientation);

// These two go to the log and nowhere else.
void LogAnalyticsEvent(std::string_view name,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> parameters = {});
void RequestStoreReview();

}  // namespace Engine
