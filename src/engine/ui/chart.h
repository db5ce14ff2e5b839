#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/rect.h"
#include "engine/scene/object.h"

// Charts that grow into place. Every name and count stands clear of the others, so labels never collide.
namespace Engine {

// One category. Its bar or slice runs from one colour to the other.
struct ChartEntry {
    std::string name;
    int count = 0;
    Color from, to;
};

// Lengths in the canvas's units.
struct BarStyle {
    float nameSize = 13, countSize = 15;
    // Above 0, the names stand in a column of that width beside the bars; else each stands over its bar.
    float nameWidth = 0;
    // From the end of a bar to its count.
    float countGap = 10;
    float barSize = 10, barGap = 11;
    // Every bar starts from this value, so that the smallest still shows.
    int minValue = 0;
    Insets padding;
    // The least height of the whole chart.
    float height = 0;
};

struct PieStyle {
    float radius = 115;
    // How far each slice stands out from the centre, and the angle left between two.
    float extrusion = 0, gapDegrees = 1;
    float hole = 0.56f;  // as a share of the radius
    // From one line of the legend to the next.
    float lineSpacing = 9;
    // Of each slice's share, in percent.
    int fractionDigits = 2;
    // The least height of the whole chart.
    float height = 0;
};

// `label` makes an object with a Text. A chart with nothing to show takes no room.
Object& AddBarChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label,
                    const BarStyle& style);
Object& AddPieChart(Object& parent, const std::vector<ChartEntry>& entries, const Template& label,
                    const PieStyle& style);

}  // namespace Engine
