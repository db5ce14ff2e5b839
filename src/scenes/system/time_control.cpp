/*
 * Adds the pause toggle, the speed slider and its label to the dock, and the distance to the
 * subtitle. Moving the slider updates the speed through the globals and then the label, while the
 * toggle goes through ToggleRVScripts. The slider must be stored in the globals before
 * AddSpeedLabel runs, since that function connects to it there.
 */
#include "core/shell/animations.h"
#include "scenes/system/system_parts.h"

namespace Zentara::SectorScene::S3 {
namespace {

using namespace Scenes;

Toggle& AddPause(Object& parent) {
    Object& object = AddArea(parent, "Pause", Placement::At(Anchor::Center, {}, Vec2{TouchTarget}));
    Image& icon = AddIcon(object, "pause", Role::SkyInk);
    Toggle& pause = MakeToggle(object, FullyRound);
    PaintByToggle(pause, icon, Role::SkyInk, Role::SkyAccent);
    // The icon shows what a tap will do next: play while paused, pause while running.
    pause.onValueChanged.Connect([&icon](bool paused) { icon.sprite = Sprite::Icon(paused ? "play_arrow" : "pause"); });
    return pause;
}

// The speed lights up when it changes, over a quiet copy that stays.
void AddSpeedLabel(Object& parent, Scene3Globals& globals) {
    constexpr TextStyle Style{.size = 17, .minSize = 12, .maxLines = 1, .align = Align::End};
    Text& lasting = AddValue(parent, "Speed", Style, Role::SkyInkMuted);
    RectOf(lasting).SetHints({.width = 68});
    globals.CurrentOptionText = AddValue(lasting.Owner(), "Highlight", Style, Role::SkyAccent);
    RectOf(*globals.CurrentOptionText).Place({});
    auto& fade = globals.CurrentOptionText->Owner().Add<TextFadeOut>();
    fade.text = globals.CurrentOptionText;
    fade.originalColor = ColorOf(Role::SkyAccent);
    fade.fadeOutTime = 2;

    // RVScriptsSpeed comes first, so that the lasting label copies the text for the new speed and
    // not the previous one.
    globals.timeSlider->onValueChanged.Connect([&globals, &lasting](float) {
        globals.RVScriptsSpeed();
        lasting.SetText(globals.CurrentOptionText->GetText());
    });
}

void AddDistance(const SystemParts& parts) {
    Object& row = AddRow(parts.hud.subtitle, "Distance", {.spacing = 6});
    AddIcon(row, "straighten", Role::SkyInkMuted, 20);
    parts.controller.AUDistance = AddValue(row, "AUDistance", Shadowed(Type::Detail), Role::SkyInkMuted);
    // A pinch changes the distance within a stage, and a stage change can alter it without a
    // pinch, so both refresh the text.
    parts.space.pinch.onPinch.Connect(parts.controller, &Scene3::UpdateDistance);
    parts.pin.onStage.Connect(parts.controller, &Scene3::UpdateDistance);
    // Hidden in an orbit, in the sector and during flights.
    ShowDuring(parts.pin, row, {Stage::System});
}

}  // namespace

void AddTimeControl(const SystemParts& parts) {
    Object& row =
        AddRow(parts.hud.dock, "Time control", {.spacing = Space::Tiny, .padding = {Space::Small, 2, Space::Large, 2}});
    SetGround(row, Role::Glass, FullyRound, Role::GlassOutline);
    parts.pin.slider = row;
    Toggle& pause = AddPause(row);
    Slider& slider = Grow(AddSlider(row, "Time", Role::SkyAccent));
    slider.SetRange(1, 100, true);
    // Away from every start value, so that the first build's value counts as a change.
    slider.SetValueSilently(slider.Max());
    parts.globals.timeSlider = slider;
    AddSpeedLabel(row, parts.globals);

    // Time runs in every stage, a visit too, until it is paused; each system starts at the speed its builder sets.
    pause.onValueChanged.Connect([&globals = parts.globals](bool paused) { globals.ToggleRVScripts(!paused); });
    // A pause does not carry over: a system opened after a paused one starts with its time
    // running.
    parts.controller.onOpened.Connect([&pause] { pause.SetOn(false); });
    AddDistance(parts);
}

}  // namespace Zentara::SectorScene::S3
