#pragma once

#include <vector>

#include "engine/render/shaped_text.h"
#include "engine/ui/layout_rules.h"

namespace Engine {

inline constexpr float LineHeight = 1.3f;  // ems

// What may be done to a text to get it into a box.
struct TextLimits {
    float size = 16;
    float minSize = 0;  // 0: never smaller than `size`
    int maxLines = 0;   // 0: any number
};

// A text broken into lines at the size that suits its box.
struct FittedText {
    float size = 0;
    std::vector<TextLine> lines;

    float Height() const { return lines.size() * size * LineHeight; }
};

// The largest size at which all lines fit and no word is split; what does not fit even then ends in an ellipsis.
FittedText FitText(const ShapedText& text, const TextLimits& limits, float width, float height = Unbounded);

}  // namespace Engine
