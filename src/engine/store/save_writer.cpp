/*
 * Builds the save text in text_, with level_ setting the indentation and the depth limit and
 * atFirstItem_ the commas. When BeginProperty refuses a property, its caller must write no value
 * for it.
 */
#include "engine/store/save_writer.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/store/save_syntax.h"

namespace Engine {

void SaveWriter::BeginObject() {
    Open('{');
}

bool SaveWriter::BeginProperty(std::string_view name) {
    // Properties at level 64 are written and those at 65 refused, so an object that stands too
    // deep ends up empty.
    if (level_ > MaxWrittenLevel) {
        if (!std::exchange(warnedOfDepth_, true))
            Log(fmt::format("Warning: properties nested deeper than {} levels are not saved", MaxWrittenLevel));
        return false;
    }
    BeginItem();
    NewLine();
    WriteText(name);
    text_ += " : ";
    return true;
}

void SaveWriter::EndObject() {
    Close('}');
}

void SaveWriter::BeginList() {
    Open('[');
    NewLine();
}

void SaveWriter::EndList() {
    Close(']');
}

void SaveWriter::BeginItem() {
    if (!std::exchange(atFirstItem_, false)) text_ += ',';
}

void SaveWriter::WriteText(std::string_view text) {
    text_ += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::size_t control = c < ' ' ? EscapedControls.find(c) : std::string_view::npos;
        const bool isControl = control != std::string_view::npos;
        // A typographic quotation mark gets its backslash before the first of its three bytes, and
        // the others follow in later rounds. Without it the reader would end the text there.
        if (isControl || c == '/' || c == '\\' || QuoteLength(text.substr(i))) text_ += '\\';
        text_ += isControl ? EscapeLetters[control] : c;
    }
    text_ += '"';
}

void SaveWriter::Open(char bracket) {
    text_ += bracket;
    ++level_;
    atFirstItem_ = true;
}

void SaveWriter::Close(char bracket) {
    // Lowered before NewLine, so that the closing bracket is indented like the line that opened
    // it.
    --level_;
    NewLine();
    text_ += bracket;
    atFirstItem_ = false;
}

void SaveWriter::NewLine() {
    text_ += '\n';
    text_.append(level_, '\t');
}

}  // namespace Engine
