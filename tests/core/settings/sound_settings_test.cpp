/*
 * Checks that the music volume, its muting and the chosen track outlast the settings panel. Start
 * builds a new panel each time while the saves stay, so a second call within a test plays the part
 * of reopening the scene.
 */
#include "core/settings/sound_settings.h"

#include "support/store_test.h"
#include "support/world_test.h"

namespace Zentara {
namespace {

struct SoundSettingsTest : WorldTest, FreshSaves {
    // As a new scene would.
    SoundSettings& Start() {
        Sounds().AddDatabase({"Ambience", "MusicVolume", 30, true});
        Object& panel = world.Root().AddChild("Panel");
        auto& sound = panel.Add<SoundSettings>();
        sound.VolumeOFF = Sprite::Icon("volume_off");
        sound.TrackText = panel.AddChild("Track").Add<Text>();
        sound.MusicVolume = panel.AddChild("Music").Add<Image>();
        sound.SFXVolume = panel.AddChild("Effects").Add<Image>();
        sound.MusicSlider = sound.MusicVolume->Owner().Add<Slider>();
        sound.SFXSlider = sound.SFXVolume->Owner().Add<Slider>();
        for (const auto& slider : {sound.MusicSlider, sound.SFXSlider}) slider->SetRange(0, 100);
        sound.MusicSlider->onValueChanged.Connect(sound, &SoundSettings::SetMusicVolume);
        // Comes last so that the component's first frame finds its references, slider ranges and
        // connection in place.
        Step();
        return sound;
    }
};

TEST_F(SoundSettingsTest, MutingIsRememberedAndUnmutingBringsTheVolumeBack) {
    SoundSettings& first = Start();
    EXPECT_EQ(Sounds().mixer.Parameter("MusicVolume"), -55);
    EXPECT_EQ(Sounds().mixer.Parameter("UIVolume"), -35);
    // Merely opening the panel sets the mixer but must not create a save file.
    EXPECT_FALSE(Saves().FileExists());
    first.MusicSlider->SetValue(70);
    // The first call mutes and the second unmutes, after which even a new panel must show 70
    // again.
    first.ToggleMuteMusic();
    first.ToggleMuteMusic();
    EXPECT_EQ(Start().MusicSlider->Value(), 70);

    first.ToggleMuteMusic();
    first.SaveVolumes();
    const SoundSettings& later = Start();
    EXPECT_EQ(Sounds().mixer.Parameter("MusicVolume"), -80);
    EXPECT_EQ(later.MusicVolume->sprite, later.VolumeOFF);
}

TEST_F(SoundSettingsTest, TracksGoRoundAndAnUnknownStoredOneIsReplaced) {
    // Not a track the panel offers, so it has to pick one of its own; either of the two will do.
    Saves().Save("AudioTrack", "../UI/Click");
    SoundSettings& sound = Start();
    const std::string first = sound.TrackText->GetText();
    EXPECT_TRUE(first == "Frozen Landscape.mp3" || first == "Orbit LOOP.mp3") << first;
    sound.GetNextElement();
    EXPECT_NE(sound.TrackText->GetText(), first);
    sound.GetPreviousElement();
    // One step forward and one back must end on the same track. The key holds the name without its
    // extension, hence the added ".mp3".
    EXPECT_EQ(Saves().Load<std::string>("AudioTrack") + ".mp3", first);
}

}  // namespace
}  // namespace Zentara
