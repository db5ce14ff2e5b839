#pragma once

#include "core/records/prelude.h"
#include "engine/device/sound.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Zentara {

// The ambience track, and the volumes of the music and of the interface sounds.
class SoundSettings : public Component {
public:
    std::vector<std::string> AudioTracks = {"Frozen Landscape", "Orbit LOOP"};
    // The last slider positions other than 0, which the speaker buttons bring back.
    float savedSFXVolume = 90;
    float savedMusicVolume = 50;
    Sprite VolumeON, VolumeOFF;
    Ref<Image> SFXVolume, MusicVolume;
    Ref<Slider> SFXSlider, MusicSlider;
    Ref<Text> TrackText;

    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    void ToggleMuteMusic();
    void ToggleMuteSFX();
    void SaveVolumes();

    void GetNextElement();
    void GetPreviousElement();
    void ChangeTrack(const std::string& name);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // One of the two volume rows. Its key is also the name of its mixer parameter.
    struct Row {
        const char* key;
        float usualVolume;
        float& saved;
        Slider& slider;
        Image& speaker;
    };
    Row MusicRow();
    Row InterfaceRow();
    void SetVolume(const Row& row, float value);
    void ToggleMute(const Row& row);
    float RestoreVolume(const Row& row);

    int CurrentTrackIndex() const;
    bool Play(const std::string& name);

    std::shared_ptr<SoundPlayer> controller;
};

}  // namespace Zentara
