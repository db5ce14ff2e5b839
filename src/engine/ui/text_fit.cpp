/*
 * Tries sizes from the largest down, wrapping afresh at each, and stops at the first that fits.
 * The smallest is taken as it is: split words stay, and surplus lines are cut with an ellipsis.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SizeStep = 0.5f;

std::size_t LinesAllowed(const TextLimits& limits, float size, float height) {
    constexpr float MostLines = 1e6f;
    // Never below one line, so a cut text has a last line to end in an ellipsis. The spare unit
    // counts: at size 16 a line is 20.8 high, and a height of 41 gives 42 / 20.8 = 2.02, two lines
    // instead of one.
    const float byHeight = std::clamp((height + 1) / (size * LineHeight), 1.0f, MostLines);
    return static_cast<std::size_t>(limits.maxLines > 0 ? std::min<float>(byHeight, limits.maxLines) : byHeight);
}

}  // namespace

FittedText FitText(const ShapedText& text, const TextLimits& limits, float width, float height) {
    const float smallest = limits.minSize > 0 ? std::min(limits.minSize, limits.size) : limits.size;
    for (float size = limits.size;; size = std::max(smallest, size - SizeStep)) {
        FittedText fitted{size, text.Wrap(width / size)};
        const std::size_t allowed = LinesAllowed(limits, size, height);
        const bool fits = fitted.lines.size() <= allowed && size * LineHeight <= height + 1 &&
                          std::ranges::none_of(fitted.lines, &TextLine::splitsWord);
        if (!fits && size > smallest) continue;
        if (fitted.lines.size() > allowed) {
            fitted.lines.resize(allowed);
            fitted.lines.back() = text.Ellipsize(fitted.lines.back(), width / size);
        }
        return fitted;
    }
}

}  // namespace Engine
