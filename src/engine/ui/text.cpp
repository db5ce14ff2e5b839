/*
 * Shapes a string and sets it in its rectangle when something asks for the result. The shaped text
 * lasts until the string, the weight or the alignment changes; the placed glyphs are made again
 * after any change of text or style, or when the rectangle has another size. The queries about the
 * result and Draw call Typeset first, so they may come in any order.
 */
#include "engine/ui/text.h"

#include <algorithm>

namespace Engine {
namespace {

// Ems below the top of a line; it centres the capitals in the line.
constexpr float Baseline = LineHeight / 2 + 0.364f;
constexpr float ShadowOpacity = 0.75f;

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    shaped_.reset();
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    // Alignment counts because Shaped drops leading blanks for all but Start. Sizes are applied to
    // the shaped text later, so they leave it alone.
    if (style.bold != style_.bold || style.align != style_.align) shaped_.reset();
    style_ = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    TextStyle style = style_;
    style.size = size;
    SetStyle(style);
}

void Text::SetBold(bool bold) {
    TextStyle style = style_;
    style.bold = bold;
    SetStyle(style);
}

void Text::SetAlign(Align align) {
    TextStyle style = style_;
    style.align = align;
    SetStyle(style);
}

void Text::Invalidate() {
    typesetFor_.reset();
    GetRect().MarkLayoutDirty();
}

const ShapedText& Text::Shaped() {
    if (shaped_) return *shaped_;
    // Leading blanks indent a text that starts at the left, and would only push any other off its place.
    const std::size_t first = style_.align == Align::Start ? 0 : std::min(text_.find_first_not_of(' '), text_.size());
    return shaped_.emplace(text_.substr(first), style_.bold ? Typeface::Bold : Typeface::Regular);
}

float Text::PreferredWidth() {
    float widest = 0;
    for (const TextLine& line : Shaped().Wrap(Unbounded)) widest = std::max(widest, line.width);
    return widest * style_.size + style_.padding.Total().x;
}

float Text::PreferredHeight(float width) {
    const Vec2 padding = style_.padding.Total();
    return (text_.empty() ? 0 : FitText(Shaped(), Limits(), width - padding.x).Height()) + padding.y;
}

void Text::Typeset() {
    if (typesetFor_ == GetRect().Size()) return;
    typesetFor_ = GetRect().Size();
    const Rect box = GetRect().LocalRect().Inset(style_.padding);
    const FittedText fitted = FitText(Shaped(), Limits(), box.Width(), box.Height());
    fittedSize_ = fitted.size;
    lineCount_ = static_cast<int>(fitted.lines.size());
    truncated_ = fitted.lines.back().ellipsis;
    fits_ = !truncated_ && fitted.Height() <= box.Height() + 1 &&
            std::ranges::none_of(fitted.lines, [](const TextLine& line) { return line.splitsWord; });

    // Start means the right side for a text that reads from right to left.
    const Align align = style_.align == Align::Start && Shaped().RightToLeft() ? Align::End : style_.align;
    // Positions are in ems, since Draw passes the size along. One centred line of size 20 in a box
    // 100 high, its top at 0, is 26 high: 37 / 20 + 1.014 puts the baseline at 2.864 ems, or about
    // 57 units.
    float y = (box.min.y + AlignOffset(style_.verticalAlign, box.Height() - fitted.Height())) / fitted.size + Baseline;
    glyphs_.clear();
    for (const TextLine& line : fitted.lines) {
        const float x = box.min.x + AlignOffset(align, box.Width() - line.width * fitted.size);
        Shaped().Place(line, {x / fitted.size, y}, glyphs_);
        y += LineHeight;
    }
}

bool Text::Truncated() {
    Typeset();
    return truncated_;
}

bool Text::FitsItsBox() {
    Typeset();
    return fits_;
}

int Text::LineCount() {
    Typeset();
    return lineCount_;
}

float Text::ShownSize() {
    Typeset();
    return fittedSize_;
}

void Text::Draw(Painter& painter) {
    Typeset();
    // The shadow goes first, or it would lie over the glyphs.
    if (style_.shadow) painter.Glyphs(glyphs_, {1, 1}, fittedSize_, Colors::Black.WithAlpha(color.a * ShadowOpacity));
    painter.Glyphs(glyphs_, {}, fittedSize_, color);
}

}  // namespace Engine
