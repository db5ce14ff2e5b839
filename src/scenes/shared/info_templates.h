#pragma once

#include "info/panel/new_info_panel.h"

namespace Zentara::Scenes {

// The templates of the info panels' rows, icons and chart labels.
Object& AddFactRow(Object& parent);
Object& AddFactHeader(Object& parent);
Object& AddComparisonRow(Object& parent);
Object& AddComponentIcon(Object& parent);
Object& AddChartLabel(Object& parent);

// A patch of night sky with the picture of a body over its name; gives the picture.
Image& AddPortrait(Object& parent);

}  // namespace Zentara::Scenes
