#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/strings.h"

namespace Engine {

// Walks the text of a save file, which must outlive it. Whatever does not fit throws a format failure.
class SaveReader {
public:
    explicit SaveReader(std::string_view text, std::size_t position = 0) : text_(text), position_(position) {}

    void BeginObject() { Open('{'); }
    // The name of the next property, whose value the caller then reads or skips; none at the object's end.
    // The name holds until the next text is read.
    std::optional<std::string_view> NextProperty();
    // Whether another entry of a dictionary follows.
    bool NextEntry() { return NextItem('}'); }
    // Takes the type tag if that is the first property of the object just begun.
    std::optional<std::string> ReadTypeTag();
    bool AtObjectEnd() { return Peek() == '}'; }
    void EndObject() { Close('}'); }

    void BeginList() { Open('['); }
    bool NextListItem();
    void EndList() { Close(']'); }

    // Takes a null if that is what follows.
    bool ReadNull();
    // Holds until the next text is read.
    std::string_view ReadText();
    int ReadInt() { return ReadNumber<int>(); }
    // A whole number or a double; it must fit `Number`.
    template <class Number>
    Number ReadNumber() {
        const std::optional<Number> value = ParseNumber<Number>(ReadBareValue());
        if (!value) Fail("expected a number of its kind");
        return *value;
    }
    float ReadFloat();
    bool ReadBool();
    void SkipValue();
    void Expect(char symbol);

    // The next character that is no blank, which Position then points at; 0 at the end.
    char Peek();
    std::size_t Position() const { return position_; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Open(char bracket);
    void Close(char bracket);
    bool NextItem(char closingBracket);
    std::string_view ReadEscapedText();
    std::string_view ReadBareValue();
    void SkipBrackets();

    std::string_view text_;
    std::size_t position_;
    int level_ = 0;
    bool atFirstItem_ = true;
    std::string scratch_;
};

}  // namespace Engine
