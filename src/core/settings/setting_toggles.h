#pragma once

#include "core/records/prelude.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// The first three sit on the object of a toggle, whose actions run their ON and OFF operations.
namespace Zentara {

// Mutes all sound.
class ToggleMuteAudio : public Component {
public:
    virtual void MuteON();
    virtual void MuteOFF();

protected:
    void OnCreate() override;
};

// The dark or the light colour scheme.
class ToggleDarkMode : public Component {
public:
    // These take the plain black and white of the scheme. The theme's own palette follows the signal.
    std::vector<Ref<Text>> TextList;
    std::vector<Ref<Image>> ImageList, InverseImageList;
    Signal<bool> onSchemeApplied;

    // The stored choice; dark until the user makes one.
    static bool IsDarkStored();

    virtual void DarkModeON();
    virtual void DarkModeOFF();

protected:
    void OnCreate() override;

private:
    void Apply(bool dark);
};

// Whether the legacy scenes skip their transition. The toggle is on while the transition plays.
class SkipTransition : public Component {
public:
    // ON skips it.
    virtual void TransitionON();
    virtual void TransitionOFF();

protected:
    void OnCreate() override;
};

// The button that opens and closes the settings panel.
class ToggleSettings : public Component {
public:
    bool isOn = false;
    Signal<> onClosed;

    virtual void Toggle();
    // For a panel that was closed another way.
    virtual void ToggleOff();
};

}  // namespace Zentara
