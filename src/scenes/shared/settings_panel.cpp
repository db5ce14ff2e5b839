/*
 * Builds the settings sheet and the controls that open it. AddSettingsPanel joins the sheet to the
 * "ShowSettings" and "HideSettings" events and to the opener, then adds the sections from top to
 * bottom. Each section creates its controls, adds the component that does the work, and connects
 * the one's events to the other's methods. The scene fills its own section afterwards through
 * AddStartSceneChooser and AddTransitionSwitch.
 */
#include "scenes/shared/settings_panel.h"

#include "core/globals/scene_names.h"
#include "core/languages/languages.h"
#include "core/settings/color_presets.h"
#include "core/settings/sound_settings.h"
#include "engine/scene/events.h"
#include "scenes/shared/link_section.h"

namespace Zentara::Scenes {
namespace {

// The sliders reach -30 dB at their top, which is full volume.
constexpr float MixerGain = 30;

// The offset counts from the parent's top left corner. In the sample, which is 30 wide, a title
// bar at 10 with a width of 10 leaves 10 on both sides, and the lower block at 5 with a width of
// 20 leaves 5.
Image& AddBlock(Object& parent, std::string name, Vec2 offset, Vec2 size) {
    return SetGround(AddArea(parent, std::move(name), Placement::At(Anchor::TopLeft, offset, size)), Role::None, 3);
}

// A thumbnail of an info panel in the scheme's black and white.
Object& AddSchemeSample(Object& parent, ToggleDarkMode& scheme) {
    Object& sample = AddArea(parent, "Sample", Placement::At(Anchor::Center, {}, {30, 34}));
    // The ground goes into ImageList and the two blocks into InverseImageList, so they take
    // opposite colours and the blocks stay visible on the ground in either scheme.
    scheme.ImageList = {SetGround(sample, Role::None, 6, Role::Track)};
    scheme.InverseImageList = {AddBlock(sample, "TitleBar", {10, 4}, {10, 2}),
                               AddBlock(sample, "Icon - Sample", {5, 25}, {20, 4})};
    scheme.TextList = {
        AddLabel(sample, Dynamic("Aa"), {.size = 13, .bold = true, .align = Align::Center, .padding = {.bottom = 3}})};
    return sample;
}

void AddAppearanceSection(Object& body) {
    AddHeading(body, "Appearance");
    Toggle& dark = AddSwitchRow(body, "Dark panels");
    auto& scheme = dark.Owner().Add<ToggleDarkMode>();
    // The sample is added after the switch row has its own children, so it is moved to index 0 to
    // come before them.
    AddSchemeSample(dark.Owner(), scheme).SetSiblingIndex(0);
    // Through this signal the switch reaches the whole theme: the component applies the scheme to
    // its sample, and SetDark gets the result.
    scheme.onSchemeApplied.Connect(SetDark);
    dark.onSwitchedOn.Connect(scheme, &ToggleDarkMode::DarkModeON);
    dark.onSwitchedOff.Connect(scheme, &ToggleDarkMode::DarkModeOFF);
}

SliderRow AddVolumeRow(Object& body, const char* caption, SoundSettings& sound, float start) {
    const SliderRow row = AddSliderRow(body, caption, "volume_up");
    row.slider.SetRange(0, 100, true);
    // The start value is set silently, as it comes from the saved volumes and is no change by the
    // user.
    row.slider.SetValueSilently(start);
    // Saving waits until the slider is released, so one drag leads to one save and not to one for
    // each step on the way.
    row.slider.onReleased.Connect(sound, &SoundSettings::SaveVolumes);
    return row;
}

// Hands SoundSettings the sliders and icons that it works on, and connects their events back to
// it. While a slider moves, its volume follows through onValueChanged; the button beside it mutes
// that channel alone. The two sprites are set first, so they are there before any mute button can
// be pressed.
void AddVolumeRows(Object& body, SoundSettings& sound) {
    sound.VolumeON = Sprite::Icon("volume_up");
    sound.VolumeOFF = Sprite::Icon("volume_off");

    const SliderRow music = AddVolumeRow(body, "Music", sound, sound.savedMusicVolume);
    sound.MusicSlider = music.slider;
    sound.MusicVolume = IconOf(music.button);
    music.slider.onValueChanged.Connect(sound, &SoundSettings::SetMusicVolume);
    music.button.onClick.Connect(sound, &SoundSettings::ToggleMuteMusic);

    const SliderRow effects = AddVolumeRow(body, "Interface sounds", sound, sound.savedSFXVolume);
    sound.SFXSlider = effects.slider;
    sound.SFXVolume = IconOf(effects.button);
    effects.slider.onValueChanged.Connect(sound, &SoundSettings::SetSFXVolume);
    effects.button.onClick.Connect(sound, &SoundSettings::ToggleMuteSFX);
}

void AddTrackRow(Object& body, SoundSettings& sound) {
    Object& row = AddRow(body, "Track", {.spacing = Space::Small, .padding = Insets::All(Space::Tiny)});
    SetGround(row, Role::Surface, Radius::Medium);
    AddIconButton(row, "Previous track", "skip_previous").onClick.Connect(sound, &SoundSettings::GetPreviousElement);
    // The track name grows to fill the row, which keeps the two buttons at its ends whatever the
    // length of the name.
    sound.TrackText = Grow(AddValue(row, "Track name", Centered(Lines(Type::Body, 1))));
    AddIconButton(row, "Next track", "skip_next").onClick.Connect(sound, &SoundSettings::GetNextElement);
}

void AddSoundSection(Object& body) {
    // The gain lifts the slider's top to full volume: -30 dB from the slider and +30 dB from here
    // make 0 dB.
    Sounds().AddDatabase({"Ambience", "MusicVolume", MixerGain, true});
    Sounds().AddDatabase({"UI", "UIVolume", MixerGain});
    AddHeading(body, "Sound");
    Toggle& mute = AddSwitchRow(body, "Mute all sound", "volume_off");
    auto& muter = mute.Owner().Add<ToggleMuteAudio>();
    mute.onSwitchedOn.Connect(muter, &ToggleMuteAudio::MuteON);
    mute.onSwitchedOff.Connect(muter, &ToggleMuteAudio::MuteOFF);

    // The component goes on the body, as it serves several rows. AddVolumeRows reads its saved
    // volumes at once, so they must be there as soon as it is added.
    auto& sound = body.Add<SoundSettings>();
    AddVolumeRows(body, sound);
    AddTrackRow(body, sound);
}

void AddDataSection(Object& body) {
    AddHeading(body, "Stored data");
    Button& refresh = AddButton(body, "Refresh terms and translations", Emphasis::Secondary, "sync");
    Text& promise =
        AddLabel(body, "They will be up to date at the next start.", Centered(Type::Detail), Role::InkMuted);
    // The promise stays hidden until the button is pressed. It is then shown for as long as the
    // panel lives, and a second press repeats the refresh without adding another label.
    promise.Owner().SetActive(false);
    refresh.onClick.Connect(promise, [&promise] {
        CommonGlobals::DeleteVersion();
        Languages::Instance().ChgLangNoParams();
        promise.Owner().SetActive(true);
    });
}

Toggle& AddStartChoice(ToggleGroup& choices, const char* caption, const char* scene, CommonGlobals& globals) {
    Toggle& choice = AddSegment(choices, caption);
    // Only switching on is connected, so changing from one scene to the other saves once, with the
    // new choice. The handler keeps the bare pointer `scene`, so the string must outlive the
    // button, as a constant does.
    choice.onSwitchedOn.Connect(globals, [&globals, scene] { globals.SaveStartingScene(scene); });
    return choice;
}

}  // namespace

SettingsPanel AddSettingsPanel(const Shell& shell, ToggleSettings& opener) {
    const Sheet sheet = AddSheet(shell.sheets, "SettingsView", "Settings");
    OnEvent("ShowSettings").Connect(sheet.view, &View::Show);
    OnEvent("HideSettings").Connect(sheet.view, &View::Hide);
    // Hiding the sheet resets the opener, whichever way it was closed; otherwise the next press of
    // the settings button would try to close a sheet that is already gone.
    sheet.view.onHide.Connect(opener, &ToggleSettings::ToggleOff);

    // The column is created before the other sections so that it stays at the top, even though the
    // scene fills it after this function returns.
    Object& sceneSection = AddColumn(sheet.body, "SceneSettings");
    AddAppearanceSection(sheet.body);
    AddSoundSection(sheet.body);
    AddDataSection(sheet.body);
    AddLinkSection(sheet.body);
    return {sheet, sceneSection};
}

Button& AddSettingsButton(Object& parent, ToggleSettings& opener) {
    Button& button = AddRoundButton(parent, "Settings", "settings");
    button.onClick.Connect(opener, &ToggleSettings::Toggle);
    // The caption's highlight does not follow the click itself. It toggles with the "ShowSettings"
    // event and goes off when the opener reports that it closed.
    auto& highlight = CaptionOf(button).Owner().Add<ToggleTextColor>();
    OnEvent("ShowSettings").Connect(highlight, &ToggleTextColor::Toggle);
    opener.onClosed.Connect(highlight, &ToggleTextColor::ToggleOFF);
    return button;
}

void AddStartSceneChooser(Object& section, CommonGlobals& globals) {
    Object& chooser = AddColumn(section, "ChooseStartingScene");
    AddHeading(chooser, "Start with");
    ToggleGroup& choices = AddSegments(chooser, "Start scenes");
    // The globals keep the chooser and both toggles, so that CommonGlobals can reach them later.
    globals.ChooseStartingScene = chooser;
    globals.GalaxyToggle = AddStartChoice(choices, "The galaxy", SceneName::Galaxy, globals);
    globals.SystemToggle = AddStartChoice(choices, "Star systems", SceneName::System, globals);
}

void AddTransitionSwitch(Object& section) {
    Toggle& plays = AddSwitchRow(section, "Show the journey to the Sun", "movie");
    auto& skip = plays.Owner().Add<SkipTransition>();
    // The calls are crossed because the component says whether to skip the journey while the
    // switch says whether to show it: switched on means that skipping is off.
    plays.onSwitchedOn.Connect(skip, &SkipTransition::TransitionOFF);
    plays.onSwitchedOff.Connect(skip, &SkipTransition::TransitionON);
}

}  // namespace Zentara::Scenes
