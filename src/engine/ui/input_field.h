#pragma once

#include <string>

#include "engine/device/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine {

// One line of text that the user types. A tap gives it the keyboard; Enter, back or a touch elsewhere takes it away.
class InputField : public Control {
public:
    std::size_t characterLimit = 200;
    Color caretColor = Colors::White;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;  // Enter
    Signal<bool> onFocusChanged;

    // Both labels are children of one clipping object. The field places `label` itself.
    void SetParts(Text& label, Text& placeholder);
    Text& Placeholder() const { return *placeholder_; }

    const std::string& GetText() const { return label_->GetText(); }
    // Raises the signal when that changes it.
    void SetText(std::string_view text);

    // The field that has the keyboard, if any.
    static InputField* Focused();
    void Focus();
    void Unfocus();
    void HandleKey(const KeyInput& input);

    void DrawOver(Painter& painter) override;

protected:
    void OnTap(Vec2 screenPoint) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

private:
    void Replace(std::size_t from, std::size_t count, std::string_view typed);
    void MoveCaret(std::size_t caret);
    float CaretOffset(std::size_t caret) const;

    Ref<Text> label_, placeholder_;
    std::size_t caret_ = 0;  // characters before it
    float blinkSeconds_ = 0;
};

}  // namespace Engine
