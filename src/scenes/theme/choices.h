#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "scenes/theme/labels.h"

namespace Zentara::Theme {

// A caption with a switch at its end; the whole row takes the tap.
Toggle& AddSwitchRow(Object& parent, const Caption& caption, std::string_view icon = "");

// A bar of equal segments of which exactly one is on.
ToggleGroup& AddSegments(Object& parent, std::string name);
// The first one starts on.
Toggle& AddSegment(ToggleGroup& segments, const Caption& caption);

// A small toggle for a flow. Child 0 is its picture, switched off when it has none; child 1 is its caption.
Toggle& AddChip(Object& parent, const Caption& caption, Sprite picture = {});

}  // namespace Zentara::Theme
