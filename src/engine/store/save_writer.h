#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Lays out the text of a save file: brackets, separators and indentation.
class SaveWriter {
public:
    void BeginObject();
    // False beyond the nesting limit: the caller then leaves the value out too.
    [[nodiscard]] bool BeginProperty(std::string_view name);
    void EndObject();

    void BeginList();
    void EndList();
    // Goes before each item of a list and each entry of a dictionary, which is an object without line breaks.
    void BeginItem();

    void WriteText(std::string_view text);
    void WriteNull() { WriteRaw("null"); }
    void WriteRaw(std::string_view text) { text_ += text; }

    void Reserve(std::size_t bytes) { text_.reserve(bytes); }
    std::size_t Position() const { return text_.size(); }
    std::string TakeText() { return std::move(text_); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::string text_;
    int level_ = 0;
    bool atFirstItem_ = true;
    bool warnedOfDepth_ = false;
};

}  // namespace Engine
