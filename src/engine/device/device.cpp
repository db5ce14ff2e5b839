/*
 * Connects the app to the machine through SDL and a few system calls. Device holds the shared
 * description, which keeps its fixed defaults until a caller assigns the result of ThisDevice.
 * OpenUrl and Quit go through that object, so replacing its fields changes what they do; the
 * screen functions call SDL directly.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>
#include <stdexcept>

#include "engine/base/log.h"

namespace Engine {
namespace {

std::string PreferredLanguage() {
    // SDL returns one allocation that the caller frees, or null. The code is copied into a string
    // before the memory goes.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string code = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    // "C" and "POSIX" name no language.
    return code.size() == 2 || code.size() == 3 ? code : "en";
}

// Reads the name that the firmware reports through sysfs; a missing, unreadable or empty file
// gives `fallback`.
std::string ProductName(const std::string& fallback) {
    std::string name;
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    return std::getline(file, name) && !name.empty() ? name : fallback;
}

void OpenWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace

DeviceInfo& Device() {
    static DeviceInfo device;
    return device;
}

DeviceInfo ThisDevice() {
    // Zeroed, so that the fields read as empty text if uname fails.
    utsname system{};
    uname(&system);
    return {.memoryMegabytes = SDL_GetSystemRAM(),
            .language = PreferredLanguage(),
            .model = ProductName(system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .now = std::chrono::system_clock::now,
            .openUrl = OpenWithSystem};
}

void OpenUrl(const std::string& url) {
    // Logged first, so the address is on record even when opening it throws.
    Log("Opening " + url);
    Device().openUrl(url);
}

void Quit() {
    // Only sets a flag, so the caller carries on after this returns.
    Device().quitRequested = true;
}

void KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void AllowOrientation(Orientation orientation) {
    // Indexed by the value of Orientation, so the order here must follow the enum.
    constexpr const char* Hints[] = {"Portrait", "LandscapeLeft LandscapeRight",
                                     "Portrait LandscapeLeft LandscapeRight"};
    SDL_SetHint(SDL_HINT_ORIENTATIONS, Hints[static_cast<int>(orientation)]);
}

void LogAnalyticsEvent(std::string_view name,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> parameters) {
    std::string line = fmt::format("Analytics event: {}", name);
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    Log(line);
}

void RequestStoreReview() {
    Log("Store review prompt requested");
}

}  // namespace Engine
