#include <gtest/gtest.h>

#include "scenes/system/bodies/body_maps.h"
#include "scenes/system/bodies/jupiter_map.h"

namespace Zentara::SectorScene::S3 {
namespace {

float Light(const Color& c) {
    return c.r * 0.3f + c.g * 0.45f + c.b * 0.25f;
}

// Where the reddest pixel lies, across the map's width.
float ReddestAcross(const Bitmap& map) {
    float reddest = -1, across = 0;
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const Color c = map.At(x, y);
            if (c.r - c.b > reddest) reddest = c.r - c.b, across = (x + 0.5f) / map.width;
        }
    }
    return across;
}

float Darkest(const Bitmap& map, int fromRow, int toRow) {
    float darkest = 1;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < map.width; ++x) darkest = std::min(darkest, Light(map.At(x, y)));
    return darkest;
}

float MeanLight(const Bitmap& map, int fromRow, int toRow) {
    float sum = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < map.width; ++x) sum += Light(map.At(x, y));
    return sum / static_cast<float>((toRow - fromRow) * map.width);
}

// No storm reads as a hole, the Great Red Spot is on the side that a visit first shows (the map's first half), and
// the caps are darker than the zones next to them.
TEST(JupiterMap, ShowsNoHolesTheSpotFirstAndDarkerCaps) {
    const Bitmap photograph = LoadPlanetPicture("jupiter.jpg");
    const Bitmap map = RetouchJupiter(photograph);
    ASSERT_EQ(map.width, photograph.width);
    EXPECT_GE(Darkest(map, 0, map.height), 0.2f);
    const float spot = ReddestAcross(map);
    EXPECT_GT(spot, 0.15f);
    EXPECT_LT(spot, 0.35f);
    const int tenth = map.height / 10;
    for (const int cap : {0, map.height - tenth}) {
        EXPECT_LT(MeanLight(map, cap, cap + tenth), MeanLight(photograph, cap, cap + tenth) * 0.9f) << cap;
    }
}

}  // namespace
}  // namespace Zentara::SectorScene::S3
