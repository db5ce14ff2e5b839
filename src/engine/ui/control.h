#pragma once

#include "engine/base/color.h"
#include "engine/scene/signal.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Something that answers a tap anywhere in its rectangle.
class Control : public Element {
public:
    bool interactable = true;  // when false it is dimmed and swallows its touches
    bool punchScale = true;    // shrinks a little while it is pressed
    Color pressTint{};         // laid over it while it is pressed
    float pressRadius = 0;     // of that tint's corners

    // A finger's tap, before the control acts on it; never raised from code.
    Signal<> onTapped;

    void SetPressed(bool pressed);
    void Tap(Vec2 screenPoint);

    bool TakesTouches() const override { return true; }
    void Adjust(Appearance& appearance) const override;
    void DrawOver(Painter& painter) override;

protected:
    virtual void OnTap(Vec2 screenPoint) = 0;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    bool pressed_ = false;
    float press_ = 0;  // follows `pressed_`
};

class Button : public Control {
public:
    Signal<> onClick;

    void Click() { onClick(); }

protected:
    void OnTap(Vec2) override { Click(); }
};

}  // namespace Engine
