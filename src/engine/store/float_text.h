#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Seven significant digits where they read back as the same float, else nine: "0.05", "1E-05", "0.333333343".
// Values that are not finite are "NaN", "Infinity" and "-Infinity".
std::string FloatText(float value);

std::optional<float> ParseFloatText(std::string_view text);

}  // namespace Engine
