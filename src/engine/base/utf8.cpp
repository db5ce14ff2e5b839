/*
 * Converts between UTF-8 and code points, and makes text fit to show. Decoding puts a replacement
 * character where bytes are malformed, while Printable keeps such bytes visible as escapes. The
 * two therefore walk the text separately: TakeCharacter consumes and decodes, and CharacterLength
 * only measures. Letter case comes from a locale object that is passed to each call, so the
 * process locale stays untouched.
 */
#include "engine/base/utf8.h"

#include <fmt/core.h>

#include <bit>
#include <clocale>
#include <cwctype>

namespace Engine {
namespace {

// The process itself stays in the "C" locale, which knows the case of ASCII letters only.
locale_t UnicodeLocale() {
    // Created once and kept for the life of the process. Where the system has no C.UTF-8, the "C"
    // locale serves instead.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    static const locale_t locale = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    return locale;
}

constexpr char32_t Replacement = 0xFFFD;

// Removes one character from the front of `text`, which must not be empty. At least one byte goes
// on each call, so the loop in DecodeUtf8 ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer character.
    // Exactly one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    // Keeps the payload bits of the lead byte: for a length of 3 the mask is 0x0F, so 0xE2 gives
    // 2.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in `text`, since it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Surrogates belong to UTF-16 and are not characters by themselves.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character > 0x10FFFF || surrogate ? Replacement : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The shifted 0xFF80 supplies the length bits, and the cast drops all but the low byte.
        // For U+20AC `following` is 2: 0x3FE0 | 2 is cut to 0xE2, and the loop adds 0x82 and 0xAC.
        text += static_cast<char>(following == 0 ? c : 0xFF80 >> following | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    // Cuts between code points, so a letter and a combining accent after it count as two.
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

bool IsUpperCaseLetter(char32_t character) {
    return iswupper_l(character, UnicodeLocale());
}

char32_t UpperCaseLetter(char32_t character) {
    return towupper_l(character, UnicodeLocale());
}

namespace {

constexpr unsigned char Latin1Lead = 0xC2;

bool IsAsciiControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// A Latin-1 control character, U+0080 to U+009F, at `at`.
bool IsLatin1Control(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == Latin1Lead && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

// The length of the UTF-8 character at `at`, or 0 when the bytes there are none.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // from 0xF5 on the value would pass U+10FFFF.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string WithoutControls(std::string_view text, std::string_view kept) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Skips the second byte here and the first in the loop header.
        if (IsLatin1Control(text, at))
            ++at;
        else if (!IsAsciiControl(byte) || kept.find(text[at]) != std::string_view::npos)
            clean += text[at];
    }
    return clean;
}

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterLength(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        // For a Latin-1 control only the lead byte is escaped in this round. The next round finds
        // a lone continuation byte and escapes that too, so U+009B becomes \xc2\x9b.
        const bool control = (IsAsciiControl(byte) && byte != '\n' && byte != '\t') || IsLatin1Control(text, at);
        if (length == 0 || control) {
            shown += fmt::format("\\x{:02x}", byte);
            ++at;
            continue;
        }
        shown.append(text.substr(at, length));
        at += length;
    }
    return shown;
}

}  // namespace Engine
