#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/rect.h"

// What a user sees and can touch, for scripts and tests. Rectangles and points are screen pixels.
namespace Engine {

class Control;

struct VisibleLabel {
    std::string text;
    Rect rect;
    bool truncated = false;  // ends in an ellipsis
    bool fits = true;        // set whole within its rectangle
    int lines = 1;
};

struct VisibleControl {
    Control* control = nullptr;
    std::string name;                // of its object
    std::vector<std::string> texts;  // of its visible labels
    Rect rect;                       // the part that is not clipped away
};

// The labels that are not empty, hidden, faded out, clipped away or under a sheet, in drawing order.
std::vector<VisibleLabel> VisibleLabels();
// The interactable ones, in drawing order. One may be covered by something else; TouchPoint tells.
std::vector<VisibleControl> VisibleControls();

// Where a real touch hits the control; none when it is covered.
std::optional<Vec2> TouchPoint(const VisibleControl& control);
// The same for the topmost control with a label of exactly that text, or else with that object name.
std::optional<Vec2> FindTouchPoint(std::string_view textOrName);

// Scrolls to a control of that text or name, or to a label that contains the text, in any part that is not hidden.
// It finds only cells of a recycling grid that exist. False when there is no such thing inside a scroll view.
bool ScrollIntoView(std::string_view textOrName);

}  // namespace Engine
