#pragma once

#include <string_view>

namespace Engine {

inline constexpr std::string_view TypeProperty = "__type";
inline constexpr std::string_view ValueProperty = "value";

// The writer leaves out properties that would stand deeper.
inline constexpr int MaxWrittenLevel = 64;
// The reader refuses what stands deeper: no writer produced it, and following it could overflow the stack.
inline constexpr int MaxReadLevel = 256;

// The bytes that a quotation mark at the start of `text` takes, or 0. U+201C and U+201D count as quotation marks.
constexpr std::size_t QuoteLength(std::string_view text) {
    if (text.starts_with('"')) return 1;
    return text.starts_with("\xE2\x80\x9C") || text.starts_with("\xE2\x80\x9D") ? 3 : 0;
}

// The control characters that are written as a backslash and the letter at the same position.
inline constexpr std::string_view EscapedControls = "\b\f\n\r\t";
inline constexpr std::string_view EscapeLetters = "bfnrt";

}  // namespace Engine
