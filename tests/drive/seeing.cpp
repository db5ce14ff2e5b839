/*
 * Finds things on screen by their text or name and waits for them. The functions that wait hand a
 * condition to Driver::WaitUntil, which runs frames until it holds, and throw NotOnScreen when
 * time runs out, a type that callers can tell from other failures. Controls and labels come from
 * the interface's inspection, floating targets from projecting their positions through the
 * cameras.
 */
#include "drive/seeing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/device/screen.h"
#include "engine/space/camera.h"
#include "engine/space/floating_target.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/walk.h"

namespace Zentara::Drive {
namespace {

using namespace Engine;

constexpr int StillFrames = 3;

std::optional<Vec2> TargetPoint(const std::string& name) {
    for (const auto& [targetName, point] : TouchableTargets()) {
        if (targetName == name) return point;
    }
    return std::nullopt;
}

// Part of a label's text is enough, whereas targets, toggles and sliders need the exact name.
bool Shows(const std::string& text) {
    return std::ranges::any_of(VisibleLabels(), [&](const VisibleLabel& label) { return Contains(label.text, text); });
}

}  // namespace

std::vector<std::pair<std::string, Vec2>> TouchableTargets() {
    std::vector<std::pair<std::string, Vec2>> targets;
    // Without both cameras nothing can be projected, so there are no targets.
    if (!Camera::Main() || !FloatingCamera::First()) return targets;
    for (const FloatingTarget* target : FloatingTarget::Instances()) {
        const Vec3 seen = Camera::Main()->WorldToScreen(FloatingCamera::First()->CalculatePosition(target->Position()));
        const Vec2 point{seen};
        // A positive z lies in front of the camera; a point behind it could otherwise project onto
        // the screen as well.
        if (seen.z > 0 && Rect{{}, Screen().Size()}.Contains(point) && !HitTest(point).rect)
            targets.emplace_back(target->warpName, point);
    }
    return targets;
}

Vec2 AwaitTouchPoint(Driver& driver, const std::string& name) {
    std::optional<Vec2> point;
    int stillFor = 0;
    const auto found = [&] {
        // Compares the control's place with that of the frame before. The first sighting counts 0
        // and a move of 1 or more starts over, so a control at rest is accepted at its fourth
        // sighting in a row. A floating target is accepted at once, and scrolling is tried only
        // when neither is found.
        const auto before = std::exchange(point, FindTouchPoint(name));
        stillFor = point && before && glm::distance(*point, *before) < 1 ? stillFor + 1 : 0;
        if (point) return stillFor >= StillFrames;
        point = TargetPoint(name);
        if (!point) ScrollIntoView(name);
        return point.has_value();
    };
    if (!driver.WaitUntil(found)) throw NotOnScreen("nothing of that text or name can be touched");
    // `found` returns true only with a point set, so there is one to read here.
    return *point;
}

void TapNamed(Driver& driver, const std::string& name) {
    driver.Tap(AwaitTouchPoint(driver, name));
}

void ExpectText(Driver& driver, const std::string& text) {
    if (!driver.WaitUntil([&] { return Shows(text); })) throw NotOnScreen("no visible label contains that text");
}

void ExpectNoText(Driver& driver, const std::string& text) {
    if (!driver.WaitUntil([&] { return !Shows(text); })) throw NotOnScreen("a label with that text stays visible");
}

void ExpectToggle(Driver& driver, const std::string& name, bool on) {
    const auto matches = [&](const VisibleControl& seen) {
        // The cast gives null for other kinds of control, so one that merely shares the name does
        // not match.
        const auto* toggle = dynamic_cast<const Toggle*>(seen.control);
        return toggle && seen.name == name && toggle->IsOn() == on;
    };
    if (!driver.WaitUntil([&] { return std::ranges::any_of(VisibleControls(), matches); })) {
        throw NotOnScreen("no visible toggle of that name is in that state");
    }
}

void ExpectSlider(Driver& driver, const std::string& name, float value) {
    const auto matches = [&](const VisibleControl& seen) {
        const auto* slider = dynamic_cast<const Slider*>(seen.control);
        return slider && seen.name == name && std::abs(slider->Value() - value) <= 0.5f;
    };
    if (!driver.WaitUntil([&] { return std::ranges::any_of(VisibleControls(), matches); })) {
        throw NotOnScreen("no visible slider of that name stands there");
    }
}

void Seek(Driver& driver, const std::string& name) {
    constexpr int MostSteps = 12;
    constexpr float StepOut = 0.7f;
    constexpr float SettlingSeconds = 1;
    for (int step = 0; step < MostSteps; ++step) {
        // Looks for up to a second before each pinch, so that the view can settle and no pinch is
        // made once the target can be touched. Three pinches of 0.7 make a factor of about 0.34.
        if (driver.WaitUntil([&] { return TargetPoint(name).has_value(); }, SettlingSeconds)) return;
        driver.Pinch(StepOut);
    }
    throw NotOnScreen("no target of that name comes into view");
}

void ScrollTo(Driver& driver, const std::string& text) {
    if (!driver.WaitUntil([&] { return ScrollIntoView(text); })) throw NotOnScreen("no scroll view holds that");
    // Gives the interface a frame at the new scroll position before the next command.
    driver.Step();
}

void PrintTexts() {
    for (const VisibleLabel& label : VisibleLabels()) fmt::print("{}\n", label.text);
}

}  // namespace Zentara::Drive
