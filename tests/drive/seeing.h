#pragma once

#include <stdexcept>
#include <string>

#include "drive/driver.h"

// The commands that look at the screen. Each waits for what it needs, and throws when that never comes.
namespace Zentara::Drive {

struct NotOnScreen : std::runtime_error {
    using runtime_error::runtime_error;
};

// The floating targets on screen that no part of the interface covers, by name.
std::vector<std::pair<std::string, Vec2>> TouchableTargets();

// Where the control of that text or name is once it stands still, else the floating target of that name. A control
// that is scrolled out of view is first scrolled to.
Vec2 AwaitTouchPoint(Driver& driver, const std::string& name);
void TapNamed(Driver& driver, const std::string& name);
void ExpectText(Driver& driver, const std::string& text);
// Waits until no visible label contains the text.
void ExpectNoText(Driver& driver, const std::string& text);
void ExpectToggle(Driver& driver, const std::string& name, bool on);
// A slider stands within half a step of the value.
void ExpectSlider(Driver& driver, const std::string& name, float value);
// Pinches out step by step, as a user does to find what lies off screen, until the floating target of that name can
// be touched.
void Seek(Driver& driver, const std::string& name);
// Brings a control or a label of a scroll view into view.
void ScrollTo(Driver& driver, const std::string& text);
void PrintTexts();

}  // namespace Zentara::Drive
