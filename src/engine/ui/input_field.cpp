/*
 * Edits one line of text, with at most one field holding the keyboard. Typing, deleting and
 * SetText all end in Replace, which updates the label, the placeholder and the caret before it
 * raises onValueChanged. Focus and Unfocus keep the window's text input in step with a shared
 * reference. SetParts has to come first, since nearly everything else reads the label.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/device/window.h"
#include "engine/ui/motion.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2, BlinkPeriod = 1;

Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}

bool Reachable(RectTransform& rect) {
    const Appearance appearance = rect.GetAppearance();
    // Climbs to the root, because a group at any level above can block the field.
    return appearance.touchable && appearance.interactable && (!rect.ParentRect() || Reachable(*rect.ParentRect()));
}

}  // namespace

void InputField::SetParts(Text& label, Text& placeholder) {
    label_ = label;
    placeholder_ = placeholder;
    label.GetRect().Place({.pivot = Anchor::Left, .fitWidth = Fit::Content});
}

void InputField::SetText(std::string_view text) {
    // Replacing everything also leaves the caret behind the last character.
    Replace(0, std::u32string::npos, text);
}

void InputField::Replace(std::size_t from, std::size_t count, std::string_view typed) {
    // Positions count characters, not bytes, hence the decoding. `from` must not lie beyond the
    // end, or erase throws.
    std::u32string characters = DecodeUtf8(GetText()).erase(from, count);
    std::u32string added = DecodeUtf8(typed);
    // Drops control characters such as tabs and line breaks, which keeps the text on one line.
    std::erase_if(added, [](char32_t character) { return character < U' '; });
    // With a limit of 200 and 198 characters kept, 2 of the added ones fit. The inner min stops
    // the unsigned subtraction from wrapping when the text is already over the limit.
    added.resize(std::min(added.size(), characterLimit - std::min(characterLimit, characters.size())));
    const std::string text = EncodeUtf8(characters.insert(from, added));

    const bool changed = text != GetText();
    label_->SetText(text);
    placeholder_->Owner().SetActive(text.empty());
    MoveCaret(from + added.size());
    if (changed) onValueChanged(text);
}

void InputField::MoveCaret(std::size_t caret) {
    // Any position beyond the end means the end, which is how the End key can pass npos.
    caret_ = std::min(caret, label_->Shaped().Length());
    blinkSeconds_ = 0;
}

float InputField::CaretOffset(std::size_t caret) const {
    return label_->Shaped().CaretOffset(caret) * label_->Style().size;
}

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::Focus() {
    if (Focused() == this) return;
    // The old field must let go first: once the reference has changed, its Unfocus would return
    // early and its listeners would never hear of it.
    if (Focused()) Focused()->Unfocus();
    FocusedField() = this;
    const Rect onScreen = GetRect().ScreenRect();
    Window::StartTextInput(onScreen.min, onScreen.Size());
    onFocusChanged(true);
}

void InputField::Unfocus() {
    if (Focused() != this) return;
    FocusedField() = nullptr;
    Window::StopTextInput();
    onFocusChanged(false);
}

void InputField::HandleKey(const KeyInput& input) {
    if (!input.key) return Replace(caret_, 0, input.text);
    // At the start this equals the caret, so Backspace erases nothing and Left stays put.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (*input.key) {
        case Key::Backspace:
            return Replace(before, caret_ - before, "");
        case Key::Delete:
            return Replace(caret_, 1, "");
        case Key::Left:
            return MoveCaret(before);
        case Key::Right:
            return MoveCaret(caret_ + 1);
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(std::u32string::npos);
        case Key::Back:
            return Unfocus();
        case Key::Enter:
            Unfocus();
            // Passes a copy, so the listener can change the field without altering the text it was
            // given.
            return onSubmit(std::string(GetText()));
    }
}

void InputField::OnTap(Vec2 screenPoint) {
    const float x = label_->GetRect().ScreenToLocal(screenPoint).x;
    std::size_t nearest = 0;
    for (std::size_t caret = 1; caret <= label_->Shaped().Length(); ++caret)
        if (std::abs(CaretOffset(caret) - x) <= std::abs(CaretOffset(nearest) - x)) nearest = caret;
    MoveCaret(nearest);
    Focus();
}

void InputField::OnFrame() {
    Control::OnFrame();
    if (Focused() != this) return;
    blinkSeconds_ += InterfaceSeconds();
    if (!Reachable(GetRect())) Unfocus();
    for (const Finger& finger : Input().fingers)
        if (finger.wentDown && !finger.synthetic && !GetRect().ScreenRect().Contains(finger.position)) Unfocus();
}

// Slides a long text so that the caret stays in view.
void InputField::OnLateFrame() {
    RectTransform& label = label_->GetRect();
    if (Focused() != this) return label.SetAnchoredPosition({});
    label.RebuildLayout();
    const float window = std::max(label.ParentRect()->Size().x - CaretWidth, 0.0f), caret = CaretOffset(caret_);
    // Moves the text no further than needed: with a window of 100, a caret at 150 and no slide so
    // far, the slide becomes 50 and the caret stands at the right edge. The clamp below then keeps
    // a shortened text from leaving an empty stretch at its end.
    const float slide = std::clamp(-label.AnchoredPosition().x, caret - window, caret);
    label.SetAnchoredPosition({-std::clamp(slide, 0.0f, std::max(label.Size().x - window, 0.0f)), 0});
}

void InputField::OnDeactivate() {
    Control::OnDeactivate();
    Unfocus();
}

void InputField::DrawOver(Painter& painter) {
    // The caret shows in the first half of each period, so resetting the blink on a move makes it
    // visible at once.
    if (Focused() != this || std::fmod(blinkSeconds_, BlinkPeriod) > BlinkPeriod / 2) return;
    RectTransform& label = label_->GetRect();
    // Paints in the label's space, so the caret slides along with the text.
    painter.state.toScreen = label.ToScreen();
    const Vec2 size{CaretWidth, label_->Style().size * LineHeight};
    painter.Box(Rect::Around({CaretOffset(caret_), label.Size().y / 2}, size), caretColor);
}

}  // namespace Engine
