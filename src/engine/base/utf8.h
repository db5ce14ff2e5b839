#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Bytes that are no UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// The first `count` characters; none is split.
std::string FirstCharacters(std::string_view text, std::size_t count);

// The text without its control characters, those of ASCII and of Latin-1 (U+0080 to U+009F), but for those in `kept`,
// which must be ASCII. Such characters are no part of any name or caption, and a terminal that shows one obeys it.
std::string WithoutControls(std::string_view text, std::string_view kept = "");
// The text as it can be shown anywhere: each of its control characters but line breaks and tabs, and each byte that
// is no UTF-8, becomes an escape such as \x1b.
std::string Printable(std::string_view text);

// For every script that has letter case.
bool IsUpperCaseLetter(char32_t character);
char32_t UpperCaseLetter(char32_t character);

}  // namespace Engine
