#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_fit.h"

namespace Engine {

// How a label sets its text.
struct TextStyle {
    float size = 18;
    float minSize = 0;  // above 0, best fit: shrinks down to this before it splits a word or cuts the text short
    int maxLines = 0;   // 0: wraps without limit
    bool bold = false;
    Align align = Align::Start;
    Align verticalAlign = Align::Center;
    Insets padding{};
    bool shadow = false;  // keeps it legible over a bright picture

    bool operator==(const TextStyle&) const = default;
};

// A label of UTF-8 text. Setting what it already has costs nothing.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    // With best fit, the largest size.
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetAlign(Align align);

    // Whether the text ends in an ellipsis for want of room.
    bool Truncated();
    // Whether it is set as it should be in its rectangle: whole words, none cut short, no taller than the rectangle.
    bool FitsItsBox();
    int LineCount();
    // The size it is set in, which best fit may have made smaller than its style's.
    float ShownSize();
    const ShapedText& Shaped();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(Painter& painter) override;

private:
    void Invalidate();
    void Typeset();
    TextLimits Limits() const { return {style_.size, style_.minSize, style_.maxLines}; }

    std::string text_;
    TextStyle style_;
    std::optional<ShapedText> shaped_;
    std::optional<Vec2> typesetFor_;  // the rectangle's size that the three below were made for
    std::vector<PlacedGlyph> glyphs_;
    float fittedSize_ = 0;
    int lineCount_ = 0;
    bool truncated_ = false;
    bool fits_ = true;
};

}  // namespace Engine
