/*
 * Closes competing panels by raising events when one opens.
 */
#include "legacy/view/panel_toggles.h"

#include "engine/scene/events.h"

namespace Zentara {

void PanelToggle::Toggle() {
    isOn = !isOn;
    RaiseEvent(isOn ? "HideInfoPanel" : hideEvent_);
}

// The base call comes first, because the test needs the state after the switch.
void GalaxyScene::S1OLD::ToggleSettingsS1OLD::Toggle() {
    ToggleSettings::Toggle();
    if (isOn) RaiseEvent("HideGalacticRegions");
}

void SectorScene::S2OLD::ToggleSettingsS2OLD::Toggle() {
    ToggleSettings::Toggle();
    if (!isOn) return;
    RaiseEvent("Hide ChangeSector");
    RaiseEvent("Hide Search");
}

}  // namespace Zentara
