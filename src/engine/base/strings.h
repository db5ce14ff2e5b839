#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Only the ASCII letters change case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The text without its control characters, those of ASCII and of Latin-1 (U+0080 to U+009F), but for those in `kept`,
// which must be ASCII. Such characters are no part of any name or caption, and a terminal that shows one obeys it.
std::string WithoutControls(std::string_view text, std::string_view kept = "");
// The text as it can be shown anywhere: each of its control characters but line breaks and tabs, and each byte that
// is no UTF-8, becomes an escape such as \x1b.
std::string Printable(std::string_view text);

// The whole text must be the number, blanks around it aside, and fit the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Engine
