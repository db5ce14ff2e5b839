/*
 * Reads the save-file format with a cursor over the text and builds no tree. Calls must follow the
 * nesting: a Begin, a Next before each item and a read or skip of it, then an End. position_,
 * level_ and atFirstItem_ carry the state between calls, so a copy of the reader can resume where
 * it was taken. Texts come back as views into the input or, when they had to be changed, into
 * scratch_, which a later read may overwrite.
 */
#include "engine/store/save_reader.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <utility>

#include "engine/base/strings.h"
#include "engine/store/float_text.h"
#include "engine/store/save_syntax.h"
#include "engine/store/store_error.h"

namespace Engine {
namespace {

// The kinds of characters at which the scans stop, as bits: one look-up tells whether a character matters.
enum CharacterKind : std::uint8_t { Blank = 1, Bracket = 2, QuoteStart = 4, Backslash = 8 };

constexpr std::array<std::uint8_t, 256> CharacterKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (const unsigned char c : std::string_view(" \t\n\r")) kinds[c] = Blank;
    for (const unsigned char c : std::string_view("{[]}")) kinds[c] = Bracket;
    // U+201C and U+201D start with this byte.
    for (const unsigned char c : std::string_view("\"\xE2")) kinds[c] = QuoteStart;
    kinds['\\'] = Backslash;
    return kinds;
}();

constexpr bool IsOfKind(char c, unsigned kinds) {
    // char may be signed, and the byte E2 would then be a negative index.
    return (CharacterKinds[static_cast<unsigned char>(c)] & kinds) != 0;
}

constexpr bool IsBlank(char c) {
    return IsOfKind(c, Blank);
}

constexpr bool EndsBareValue(char c) {
    return c == ',' || c == ':' || c == ']' || c == '}';
}

constexpr bool MayBeQuote(char c) {
    // Just a first test: the euro sign, E2 82 AC, passes it too, so QuoteLength has to decide.
    return IsOfKind(c, QuoteStart);
}

// The position of the first character at or after `at` that is of one of the kinds, or the text's size.
std::size_t FindKind(std::string_view text, std::size_t at, unsigned kinds) {
    while (at < text.size() && !IsOfKind(text[at], kinds)) ++at;
    return at;
}

char Unescape(char letter) {
    // The letter n stands third in both strings and gives a newline. A letter not listed gives
    // itself, which covers quotation marks, slashes and backslashes.
    const std::size_t control = EscapeLetters.find(letter);
    return control == std::string_view::npos ? letter : EscapedControls[control];
}

}  // namespace

char SaveReader::Peek() {
    std::size_t at = position_;
    while (at < text_.size() && IsBlank(text_[at])) ++at;
    position_ = at;
    return at < text_.size() ? text_[at] : '\0';
}

void SaveReader::Fail(std::string_view problem) const {
    throw StoreError(StoreFailure::Format,
                     fmt::format("Not in the save-file format at byte {}: {}", position_, problem));
}

void SaveReader::Expect(char symbol) {
    if (Peek() != symbol) Fail(fmt::format("expected '{}'", symbol));
    ++position_;
}

void SaveReader::Open(char bracket) {
    Expect(bracket);
    // 256 open brackets pass, the 257th fails. The count begins where this reader began, not at
    // the start of the file.
    if (++level_ > MaxReadLevel) Fail("nested too deeply");
    atFirstItem_ = true;
}

void SaveReader::Close(char bracket) {
    Expect(bracket);
    --level_;
    // What was just closed is an item of the surrounding bracket, so a comma must come before the
    // next one.
    atFirstItem_ = false;
}

bool SaveReader::NextItem(char closingBracket) {
    if (Peek() == closingBracket) return false;
    if (!std::exchange(atFirstItem_, false)) Expect(',');
    return true;
}

bool SaveReader::NextListItem() {
    // A comma may follow the last item.
    return NextItem(']') && Peek() != ']';
}

std::optional<std::string_view> SaveReader::NextProperty() {
    if (!NextItem('}')) return std::nullopt;
    const std::string_view name = ReadText();
    Expect(':');
    return name;
}

std::optional<std::string> SaveReader::ReadTypeTag() {
    const std::size_t start = position_;
    if (NextProperty() == TypeProperty) return std::string(ReadText());
    // Undoes NextProperty, which moved past the name and cleared atFirstItem_. Without the second
    // reset the next call would demand a comma.
    position_ = start;
    atFirstItem_ = true;
    return std::nullopt;
}

bool SaveReader::ReadNull() {
    constexpr std::string_view Null = "null";
    if (Peek() != Null[0] || !text_.substr(position_).starts_with(Null)) return false;
    position_ += Null.size();
    return true;
}

std::string_view SaveReader::ReadText() {
    Peek();
    const std::size_t opening = QuoteLength(text_.substr(position_));
    if (opening == 0) Fail("expected a text");
    const std::size_t start = position_ += opening;
    const std::size_t at = FindKind(text_, start, QuoteStart | Backslash);
    // The slower path starts over at position_, still the first byte of the text. For "abc" at
    // byte 0, start is 1, at is 4 and position_ ends at 5.
    if (at == text_.size() || text_[at] != '"') return ReadEscapedText();
    position_ = at + 1;
    return text_.substr(start, at - start);
}

std::string_view SaveReader::ReadEscapedText() {
    scratch_.clear();
    while (position_ < text_.size()) {
        const char c = text_[position_];
        if (const std::size_t closing = MayBeQuote(c) ? QuoteLength(text_.substr(position_)) : 0) {
            position_ += closing;
            return scratch_;
        }
        ++position_;
        // An escaped typographic quotation mark gives its first byte here; its other two bytes
        // cannot start a quotation mark and are copied as they are.
        scratch_ += c == '\\' && position_ < text_.size() ? Unescape(text_[position_++]) : c;
    }
    Fail("the file ends inside a text");
}

std::string_view SaveReader::ReadBareValue() {
    Peek();
    std::size_t at = position_;
    bool hasBlanks = false;
    for (; at < text_.size() && !EndsBareValue(text_[at]); ++at) hasBlanks |= IsBlank(text_[at]);
    const std::string_view value = text_.substr(position_, at - position_);
    position_ = at;
    if (!hasBlanks) return value;
    scratch_ = value;
    // Blanks inside the value go as well, so 1 000 reads as 1000.
    std::erase_if(scratch_, IsBlank);
    return scratch_;
}

float SaveReader::ReadFloat() {
    const std::optional<float> value = ParseFloatText(ReadBareValue());
    if (!value) Fail("expected a number");
    return *value;
}

bool SaveReader::ReadBool() {
    const std::string word = ToLower(ReadBareValue());
    if (word != "true" && word != "false") Fail("expected true or false");
    return word == "true";
}

void SaveReader::SkipValue() {
    const char first = Peek();
    if (first == '{' || first == '[') return SkipBrackets();
    if (QuoteLength(text_.substr(position_))) {
        ReadText();
        return;
    }
    // For a 7 and a blank before }, ReadBareValue stops at the }, and the loop below goes back by
    // one. It ends on the value's last character, which exists because the value is not empty.
    if (ReadBareValue().empty()) Fail("expected a value");
    // The blanks behind a value are not part of it.
    while (IsBlank(text_[position_ - 1])) --position_;
}

void SaveReader::SkipBrackets() {
    int depth = 0;
    std::size_t at = position_;
    do {
        at = FindKind(text_, at, Bracket | QuoteStart);
        position_ = at;
        if (at == text_.size()) Fail("the file ends inside a value");
        const char c = text_[at];
        if (QuoteLength(text_.substr(at))) {
            ReadText();
            at = position_;
            continue;
        }
        ++at;
        if (c == '\xE2') continue;
        // Both kinds of brackets share one count, and those inside texts are skipped with the
        // text. A pair that does not match, as in [}, shows when the value is read and EndList
        // expects its own bracket.
        depth += c == '{' || c == '[' ? 1 : -1;
        // The limit is the one that Open keeps. While IndexEntry skips a value, level_ is 2, so
        // 254 more levels fit.
        if (level_ + depth > MaxReadLevel) Fail("nested too deeply");
    } while (depth > 0);
    position_ = at;
}

}  // namespace Engine
