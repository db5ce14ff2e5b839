#pragma once

#include "engine/ui/text.h"

// All lengths are interface units.
namespace Zentara::Theme {

using namespace Engine;

namespace Space {
inline constexpr float Tiny = 4, Small = 8, Medium = 12, Large = 20, Huge = 32;
}

namespace Radius {
inline constexpr float Small = 10, Medium = 16, Large = 26;
}

// The least side of anything that is touched.
inline constexpr float TouchTarget = 48;
inline constexpr float ControlHeight = 52;
inline constexpr float IconSize = 26;

// Every style shrinks a little before it splits a word or cuts a text short.
namespace Type {
inline constexpr TextStyle Display{.size = 34, .minSize = 22, .maxLines = 2, .bold = true};
inline constexpr TextStyle Title{.size = 25, .minSize = 18, .maxLines = 2, .bold = true};
inline constexpr TextStyle Heading{.size = 16, .minSize = 13, .bold = true};
inline constexpr TextStyle Body{.size = 19, .minSize = 14};
inline constexpr TextStyle Strong{.size = 19, .minSize = 14, .bold = true};
inline constexpr TextStyle Detail{.size = 16, .minSize = 12};
inline constexpr TextStyle Caption{.size = 14, .minSize = 11, .maxLines = 2};
}  // namespace Type

constexpr TextStyle Aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}
constexpr TextStyle Centered(TextStyle style) {
    return Aligned(style, Align::Center);
}
constexpr TextStyle Lines(TextStyle style, int maxLines) {
    style.maxLines = maxLines;
    return style;
}
// For a label that stands directly on the sky.
constexpr TextStyle Shadowed(TextStyle style) {
    style.shadow = true;
    return style;
}

}  // namespace Zentara::Theme
