/*
 * Plays the ambience track and keeps two volume rows in step: slider, speaker icon, mixer
 * parameter and stored value. Music and interface sounds share the same code through Row, which
 * refers to the fields of this component. A volume of 0 means muted and is stored at once, while
 * the last other position stays in memory for the speaker button.
 */
#include "core/settings/sound_settings.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/store/saves.h"

namespace Zentara {
namespace {

constexpr std::string_view TrackSuffix = ".mp3";

// Half a decibel for each step of the slider, from -80 at 0: a slider at 50 gives -55.
float Decibels(float sliderValue) {
    return sliderValue * 0.5f - 80;
}

}  // namespace

SoundSettings::Row SoundSettings::MusicRow() {
    return {"MusicVolume", 50, savedMusicVolume, *MusicSlider, *MusicVolume};
}

SoundSettings::Row SoundSettings::InterfaceRow() {
    return {"UIVolume", 90, savedSFXVolume, *SFXSlider, *SFXVolume};
}

void SoundSettings::OnStart() {
    const bool chosen = Saves().KeyExists("AudioTrack") && !Saves().KeyExists("RandomTrack");
    // The stored track plays only if no "RandomTrack" key exists. If it is not chosen or fails to
    // start, a random entry of the list takes its place.
    if (!chosen || !Play(Saves().Load<std::string>("AudioTrack"))) Play(AudioTracks.at(Random().Range(0, 2)));
    SetMusicVolume(RestoreVolume(MusicRow()));
    SetSFXVolume(RestoreVolume(InterfaceRow()));
}

void SoundSettings::OnDestroy() {
    if (controller) controller->Stop();
}

float SoundSettings::RestoreVolume(const Row& row) {
    row.slider.SetValueSilently(Saves().Load(row.key, row.saved));
    return row.slider.Value();
}

void SoundSettings::SetMusicVolume(float value) {
    SetVolume(MusicRow(), value);
}

void SoundSettings::SetSFXVolume(float value) {
    SetVolume(InterfaceRow(), value);
    // A sample of the new level, played after the mixer is set. OnStart comes through here as
    // well, so it also sounds when a volume other than 0 is restored.
    if (value != 0) Sounds().Play("UI", "SelectCheckbox2");
}

void SoundSettings::SetVolume(const Row& row, float value) {
    Sounds().mixer.SetParameter(row.key, Decibels(value));
    row.speaker.sprite = value == 0 ? VolumeOFF : VolumeON;
    if (value != 0) {
        row.saved = value;
        return;
    }
    // `saved` is left alone on this path, so unmuting can return to it. The slider moves silently,
    // so that this does not report another change.
    row.slider.SetValueSilently(0);
    Saves().Save(row.key, 0.0f);
}

void SoundSettings::ToggleMuteMusic() {
    ToggleMute(MusicRow());
}

void SoundSettings::ToggleMuteSFX() {
    ToggleMute(InterfaceRow());
}

void SoundSettings::ToggleMute(const Row& row) {
    if (row.slider.Value() != 0) return SetVolume(row, 0);
    // A saved position of 1 or less would be close to silence, so the usual volume replaces it:
    // for music 0.6 becomes 50, while 30 stays 30. The mixer is not set here, so this relies on
    // SetValue reporting the change, unlike the silent setter.
    row.slider.SetValue(row.saved > 1 ? row.saved : row.usualVolume);
    Saves().Save(row.key, row.slider.Value());
}

void SoundSettings::SaveVolumes() {
    // A muted row has stored its 0 already, and stays muted.
    for (const Row& row : {MusicRow(), InterfaceRow()}) {
        if (row.slider.Value() != 0) Saves().Save(row.key, row.saved);
    }
}

int SoundSettings::CurrentTrackIndex() const {
    std::string_view shown = TrackText->GetText();
    // Play shows the track's name with ".mp3" added, so four characters come off before the
    // search. The limit to the text's own size keeps a shorter label from running past its start.
    shown.remove_suffix(std::min(shown.size(), TrackSuffix.size()));
    for (int i = 0; i < std::ssize(AudioTracks); ++i) {
        if (Contains(AudioTracks[i], shown)) return i;
    }
    return -1;
}

void SoundSettings::GetNextElement() {
    // An unknown track gives -1 and so leads to the first entry; the last of two, index 1, wraps
    // to 0.
    ChangeTrack(AudioTracks[(CurrentTrackIndex() + 1) % std::ssize(AudioTracks)]);
}

void SoundSettings::GetPreviousElement() {
    const int index = CurrentTrackIndex();
    ChangeTrack(index < 1 ? AudioTracks.back() : AudioTracks[index - 1]);
}

void SoundSettings::ChangeTrack(const std::string& name) {
    // Play overwrites the controller, so the old track must be stopped while it can still be
    // reached.
    if (controller) controller->Stop();
    if (Play(name)) Saves().Save("AudioTrack", name);
}

bool SoundSettings::Play(const std::string& name) {
    controller = Sounds().Play("Ambience", name);
    // If the sound does not start, the label keeps the previous name and the caller gets false.
    if (controller) TrackText->SetText(controller->name + std::string(TrackSuffix));
    return controller != nullptr;
}

}  // namespace Zentara
