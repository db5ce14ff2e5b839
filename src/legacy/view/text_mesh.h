#pragma once

#include "core/view/pin_text.h"
#include "engine/space/listed.h"

namespace Zentara {

// A text that stands in space: it owns the name label over the FloatingTarget of its object.
class TextMesh : public Listed<TextMesh> {
public:
    Ref<PinText> label;

    Text& GetText() const { return *label->title; }
    // Whether the text is legible and lies at that point of the screen.
    bool Covers(Vec2 screenPoint) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    // Before the label, which shows its target's name.
    int FrameOrder() const override { return -1; }
};

}  // namespace Zentara
