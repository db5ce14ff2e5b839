#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

// Makes a photograph whose ice is painted on it ready for a planet that draws that ice as a sheet. Its alpha becomes
// the share of ice on the ground about each point, over a disc a few degrees across, so that the sheet's edge runs
// smoothly however sharply the picture draws it. Where that share is middling, about a polar cap, the picture's own
// ice gives way to the ground about it that is not ice, so that no block of its sea ice shows beyond the sheet; the ice
// of small islands, far from a cap, stays.
Bitmap MarkPaintedIce(Bitmap map);

}  // namespace Engine
