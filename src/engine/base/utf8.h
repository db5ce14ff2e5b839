#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Bytes that are no UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// The first `count` characters; none is split.
std::string FirstCharacters(std::string_view text, std::size_t count);

// For every script that has letter case.
bool IsUpperCaseLetter(char32_t character);
char32_t UpperCaseLetter(char32_t character);

}  // namespace Engine
