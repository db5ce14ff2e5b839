#pragma once

#include "engine/base/color.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Something drawn in one colour in its object's rectangle. Override Draw for shapes of your own.
class Graphic : public Element {
public:
    Color color = Colors::White;
    bool blocksTouches = false;

    bool TakesTouches() const override { return blocksTouches; }
};

// A sprite tinted with the colour or, without one, a box filled with it.
class Image : public Graphic {
public:
    enum class Scaling { Contain, Cover, Stretch };

    Sprite sprite;
    Scaling scaling = Scaling::Contain;
    BoxStyle box;             // a sprite takes only the radius
    bool spriteOnly = false;  // draws nothing while it has no sprite

    // For a translucent ground: the scene shows through it, the captions and controls under it do not.
    bool hidesInterface = false;

    // Whether it does so when it is painted with that opacity.
    bool HidesInterfaceAt(float alpha) const;
    void Draw(Painter& painter) override;
};

// A turning piece of a ring that shows that something is under way.
class Spinner : public Graphic {
public:
    float degreesPerSecond = 300;

    void Draw(Painter& painter) override;

protected:
    void OnFrame() override;

private:
    float degrees_ = 0;
};

// A bar on a faint track that glides to the share of the work that is done.
class ProgressBar : public Graphic {
public:
    float Value() const { return value_; }
    // From 0 to 1.
    void SetValue(float value) { value_ = Clamp01(value); }

    void Draw(Painter& painter) override;

protected:
    void OnActivate() override { shown_ = value_; }
    void OnFrame() override;

private:
    float value_ = 0, shown_ = 0;
};

}  // namespace Engine
