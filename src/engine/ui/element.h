#pragma once

#include "engine/render/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;
class RectTransform;

// What the elements of an object do to it and to everything below it.
struct Appearance {
    float alpha = 1;
    Vec2 shift{};
    float scale = 1;
    bool clips = false;
    bool touchable = true;
    bool interactable = true;
};

// A finger on the interface.
struct Pointer {
    Vec2 position{};  // pixels
    Vec2 move{};      // units, since the last frame
    Vec2 velocity{};  // units a second
};

// A component of the interface. It lives in its object's rectangle and takes part in what it overrides.
class Element : public Component {
public:
    RectTransform& GetRect() const;

    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    // Returns true when it has placed the object's children itself.
    virtual bool ArrangeChildren() { return false; }

    virtual void Adjust(Appearance&) const {}
    // Both paint in the rectangle's own units from its top-left corner: before and after the children.
    virtual void Draw(Painter&) {}
    virtual void DrawOver(Painter&) {}

    // Whether a touch here stops at this object, and so never reaches what lies behind it.
    virtual bool TakesTouches() const { return false; }
    // A drag goes to the innermost element that wants it. A finger that has only just landed has no direction.
    virtual bool WantsDrag(Vec2 /*direction*/) { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

protected:
    void OnCreate() override { GetRect(); }

private:
    mutable RectTransform* rect_ = nullptr;
};

// Fades a whole subtree and decides whether it takes touches.
class CanvasGroup : public Element {
public:
    float alpha = 1;
    bool blocksTouches = true;
    bool interactable = true;

    void Adjust(Appearance& appearance) const override;
};

// Cuts the object's children off at its rectangle.
class Clip : public Element {
public:
    void Adjust(Appearance& appearance) const override { appearance.clips = true; }
};

}  // namespace Engine
