#pragma once

#include "core/settings/setting_toggles.h"

namespace Zentara {

// The button of a panel. Opening the panel sends the info panel away; closing it raises `hideEvent`.
class PanelToggle : public Component {
public:
    bool isOn = false;

    void Toggle();
    // For a panel that was closed another way.
    void ToggleOff() { isOn = false; }

protected:
    explicit PanelToggle(const char* hideEvent) : hideEvent_(hideEvent) {}

private:
    const char* hideEvent_;
};

namespace GalaxyScene::S1OLD {

class ToggleGalacticRegionsOLD : public PanelToggle {
public:
    ToggleGalacticRegionsOLD() : PanelToggle("HideGalacticRegions") {}
};

// Opening the settings closes the regions.
class ToggleSettingsS1OLD : public ToggleSettings {
public:
    void Toggle() override;
};

}  // namespace GalaxyScene::S1OLD

namespace SectorScene::S2OLD {

class ToggleChangeSectorS2OLD : public PanelToggle {
public:
    ToggleChangeSectorS2OLD() : PanelToggle("Hide ChangeSector") {}
};

class ToggleSearchS2OLD : public PanelToggle {
public:
    ToggleSearchS2OLD() : PanelToggle("Hide Search") {}
};

// Opening the settings closes the other two panels.
class ToggleSettingsS2OLD : public ToggleSettings {
public:
    void Toggle() override;
};

}  // namespace SectorScene::S2OLD
}  // namespace Zentara
