#pragma once

#include "core/records/prelude.h"
#include "engine/ui/text.h"

namespace Zentara {

// Turns the label on its object green and white in turn.
class ToggleTextColor : public Component {
public:
    bool isOn = false;

    void Toggle() { Set(!isOn); }
    void ToggleOFF() { Set(false); }

private:
    void Set(bool on);
};

// The colours that mark a tab or a toggle as chosen. It sits on a child of that toggle.
class ChangeTextColor : public Component {
public:
    Ref<Text> text;
    Ref<Image> image;

    // The chosen tab is green and bold, and does not bounce when it is pressed again.
    virtual void GreenTextColor();
    virtual void GrayTextColor();
    virtual void TealTextColor();
    virtual void WhiteTextColor();
    virtual void SetGreenTextColor();
    virtual void SetGreenImage();
    virtual void SetBlueImage();

private:
    void MarkChosen(bool chosen);
};

// Also colours the image on its own object.
class ChangeBackgroundColor : public ChangeTextColor {
public:
    void GreenTextColor() override;
    void GrayTextColor() override;
};

}  // namespace Zentara
