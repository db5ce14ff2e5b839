/*
 * Builds form bodies and escapes text for URLs byte by byte, and reverses the escaping of query
 * values. The public functions differ mainly in which characters they let Escape keep.
 */
#include "engine/net/url.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/strings.h"

namespace Engine {
namespace {

// Letters, digits and the characters of `kept` stand for themselves.
std::string Escape(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alphanumeric || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: the UTF-8
            // bytes C3 A9 become "%c3%a9".
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeFormText(std::string_view text) {
    return Escape(text, "()*-._~");
}

void Form::Add(std::string_view name, std::string_view value) {
    if (!body_.empty()) body_ += '&';
    body_ += EscapeFormText(name) + '=' + EscapeFormText(value);
}

void Form::AddList(std::string_view name, const std::vector<std::string>& values) {
    // Add escapes the brackets too, so "id" gives "id%5b0%5d=" and so on. An empty list adds no
    // field.
    for (std::size_t i = 0; i < values.size(); ++i) Add(fmt::format("{}[{}]", name, i), values[i]);
}

std::string EscapePathSegment(std::string_view text) {
    // Alone, these would be read as steps in the path; a longer text such as "a..b" is an ordinary
    // segment.
    const bool isStepInPath = text == "." || text == "..";
    return Escape(text, isStepInPath ? "" : "!$&'()*+,-.:;=@_~");
}

std::string EscapeQueryValue(std::string_view text) {
    // A plus in the text is already "%2b" by now, so each "+" put in stands for a blank: "a b+c"
    // becomes "a+b%2bc".
    return ReplaceAll(EscapeFormText(text), "%20", "+");
}

std::string UnescapeQueryValue(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must exist and both must be read: for "%4g" the parse stops after one, and
        // the "%" is copied as it is.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace Engine
