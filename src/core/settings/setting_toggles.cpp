/*
 * Connects the settings toggles to the stored choices and applies them. On creation each of the
 * first three components loads its key and sets its toggle silently, so that showing the stored
 * state does not run the toggle's actions and save it again. ToggleSettings stores nothing and
 * announces the panel's state by events.
 */
#include "core/settings/setting_toggles.h"

#include "engine/base/strings.h"
#include "engine/device/sound.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

Color InverseColor(const std::string& name, bool dark) {
    if (name == "TitleBar") return dark ? Colors::White : Color(0, 0, 0, 0.23f);
    // Icons match by a part of their name and get a faint tint, while the title bar must match
    // exactly. Any other name gets the full contrast colour.
    if (Contains(name, "Icon - ")) return dark ? Color(1, 1, 1, 0.17f) : Color(0, 0, 0, 0.04f);
    return dark ? Colors::White : Colors::Black;
}

}  // namespace

void ToggleMuteAudio::OnCreate() {
    const bool muted = Saves().Load("audio", false);
    Sounds().SetMuted(muted);
    Owner().Get<Toggle>().SetOnSilently(muted);
}

void ToggleMuteAudio::MuteON() {
    Sounds().SetMuted(true);
    Saves().Save("audio", true);
}

void ToggleMuteAudio::MuteOFF() {
    Sounds().SetMuted(false);
    Saves().Save("audio", false);
}

bool ToggleDarkMode::IsDarkStored() {
    return Saves().Load("darkmode", true);
}

void ToggleDarkMode::OnCreate() {
    Apply(IsDarkStored());
    Owner().Get<Toggle>().SetOnSilently(IsDarkStored());
}

void ToggleDarkMode::DarkModeON() {
    Saves().Save("darkmode", true);
    Apply(true);
}

void ToggleDarkMode::DarkModeOFF() {
    Saves().Save("darkmode", false);
    Apply(false);
}

void ToggleDarkMode::Apply(bool dark) {
    for (const Ref<Image>& image : ImageList) image->color = dark ? Colors::Black : Colors::White;
    for (const Ref<Text>& text : TextList) text->color = dark ? Colors::White : Colors::Black;
    for (const Ref<Image>& image : InverseImageList) {
        const Object& object = image->Owner();
        image->color = InverseColor(object.name, dark);
        // An inverse image whose object is named "Image" also recolours its parent, so that parent
        // must carry an Image of its own.
        if (object.name == "Image") object.Parent()->Get<Image>().color = dark ? Colors::Grey : Color::Rgb(0xD2D2D2);
    }
    // Sent last, so listeners find the plain colours already in place and may paint over them.
    onSchemeApplied(dark);
}

void SkipTransition::OnCreate() {
    // The key holds true while the transition plays, which is the opposite sense of the class
    // name, so the toggle can show it unchanged.
    Owner().Get<Toggle>().SetOnSilently(Saves().Load("transition", true));
}

void SkipTransition::TransitionON() {
    Saves().Save("transition", false);
}

void SkipTransition::TransitionOFF() {
    Saves().Save("transition", true);
}

void ToggleSettings::Toggle() {
    isOn = !isOn;
    RaiseEvent(isOn ? "ShowSettings" : "HideSettings");
}

// Sends onClosed instead of raising "HideSettings", because the panel is closed already. Clearing
// isOn makes the next Toggle open it.
void ToggleSettings::ToggleOff() {
    isOn = false;
    onClosed();
}

}  // namespace Zentara
