#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"

// Charts that grow into place. Each name and count has a line of its own, so labels never collide.
namespace Engine {

// One category. Its bar or slice runs from one colour to the other.
struct ChartEntry {
    std::string name;
    int count = 0;
    Color from, to;
};

struct PieStyle {
    float hole = 0.56f;  // as a share of the radius
    float gapDegrees = 1;
};

// `label` makes an object with a Text. Bars start at zero, and the longest fills the width.
Object& AddBarChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label);
Object& AddPieChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label,
                    const PieStyle& style);

}  // namespace Engine
