/*
 * Decodes a url-encoded body into a map of names and values, which the Take methods then empty
 * field by field. Input that breaks a rule becomes a Refusal with status 400. A caller takes the
 * fields that it knows and calls RefuseRest last, when whatever remains is unknown to it. Encode
 * writes the remaining fields so that the constructor would read the same ones back.
 */
#include "server/service/form.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/base/strings.h"

namespace Zentara::Server {
namespace {

using namespace Engine;

constexpr std::size_t LongestList = 100;

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // substr stops at the end of the text, so "%4" leaves a single digit and is refused, as
        // "%zz" is.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
            throw Refusal(BadRequest, "A percent sign is not followed by two hexadecimal digits");
        // A decoded byte is not looked at again: "%2B" stays a plus sign, while a bare plus has
        // become a space.
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

// The length of the UTF-8 sequence at the start of `text`, or 0 when none starts there.
std::size_t SequenceLength(std::string_view text) {
    // Reads the first byte at once, so `text` must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xc0 and 0xc1 could only begin overlong forms, and 0xf5 and above would lie past U+10FFFF.
    const std::size_t length = lead >= 0xc2 && lead < 0xe0   ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char second = byte(1);
    // The bytes ed a0 80, for one, would be the surrogate U+D800, and f4 90 80 80 would be
    // U+110000.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // isalnum follows the locale, so the first test makes sure that bytes of longer UTF-8
        // sequences are escaped: "a b" gives "a%20b", and "é" gives "%c3%a9".
        if (byte < 0x80 && std::isalnum(byte))
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{:02x}", byte);
    }
    return escaped;
}

}  // namespace

void RequireUtf8(std::string_view text, std::string_view what) {
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length))
        if ((length = SequenceLength(text)) == 0) throw Refusal(BadRequest, fmt::format("{} is not UTF-8 text", what));
}

Form::Form(std::string_view body) {
    // Splits before unescaping, so that an escaped "&" or "=" stays part of its name or value. The
    // empty field in "a=1&&b=2" is skipped; "a=" has an empty value, while "a" alone is refused.
    for (const std::string_view field : Split(body, "&")) {
        if (field.empty()) continue;
        const auto equals = field.find('=');
        const std::string name = Unescape(field.substr(0, equals));
        RequireUtf8(name, "A field's name");
        if (equals == std::string_view::npos)
            throw Refusal(BadRequest, fmt::format("The field \"{}\" has no value", name));
        std::string value = Unescape(field.substr(equals + 1));
        RequireUtf8(value, fmt::format("The field \"{}\"", name));
        // Names are compared once decoded, so "a=1&%61=2" holds the same field twice.
        if (!fields_.emplace(name, std::move(value)).second)
            throw Refusal(BadRequest, fmt::format("The field \"{}\" comes twice", name));
    }
}

std::optional<std::string> Form::Take(const std::string& name) {
    auto node = fields_.extract(name);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

std::string Form::TakeRequired(const std::string& name) {
    if (auto value = Take(name)) return *value;
    throw Refusal(BadRequest, fmt::format("The field \"{}\" is missing", name));
}

std::vector<std::string> Form::TakeList(const std::string& name) {
    // The number of values so far is the next index, so a gap ends the list: of x[0] and x[2] only
    // x[0] is taken, and x[2] is left for RefuseRest.
    std::vector<std::string> values;
    while (auto value = Take(fmt::format("{}[{}]", name, values.size()))) values.push_back(std::move(*value));
    if (values.size() > LongestList)
        throw Refusal(BadRequest, fmt::format("\"{}\" has more than {} values", name, LongestList));
    return values;
}

std::optional<double> Form::TakeNumber(const std::string& name) {
    // A missing field and an empty one both count as no number given.
    const std::string text = Take(name).value_or("");
    if (text.empty()) return std::nullopt;
    const auto number = ParseDouble(text);
    if (!number || !std::isfinite(*number)) throw Refusal(BadRequest, fmt::format("\"{}\" is not a number", name));
    return number;
}

int Form::TakeInteger(const std::string& name, int least, int most) {
    const auto number = ParseInt(TakeRequired(name));
    if (!number || *number < least || *number > most)
        throw Refusal(BadRequest, fmt::format("\"{}\" is not a whole number from {} to {}", name, least, most));
    return *number;
}

void Form::RefuseRest() const {
    if (!fields_.empty()) throw Refusal(BadRequest, fmt::format("The field \"{}\" is unknown", fields_.begin()->first));
}

std::string Form::Encode() const {
    std::vector<std::string> fields;
    // The map is sorted by name, so equal fields give equal text in whatever order they came:
    // "b=2&a=1" becomes "a=1&b=2".
    for (const auto& [name, value] : fields_) fields.push_back(Escape(name) + "=" + Escape(value));
    return Join(fields, "&");
}

}  // namespace Zentara::Server
