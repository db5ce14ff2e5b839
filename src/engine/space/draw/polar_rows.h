#pragma once

#include <numbers>

#include "engine/render/bitmap.h"

namespace Engine {

// The latitude, in radians, of the middle of row `y` of a map of longitude and latitude `height` rows high.
inline double RowLatitude(int y, int height) {
    return (0.5 - (y + 0.5) / height) * std::numbers::pi;
}

// A map of longitude and latitude has as many columns about a pole as about the equator, but a photograph holds no
// more there than the map's rows do: what its columns show apart meets at the pole as streaks and a pinch. This
// blurs each row along itself, round the wrap, over as many columns as make the ground that a row spans, so that the
// map shows no finer detail across a row than along a meridian. Rows about the equator stay as they are.
Bitmap EvenOutPolarRows(Bitmap map);

}  // namespace Engine
