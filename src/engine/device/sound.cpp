/*
 * Finds sound files by name and plays them through SDL_mixer, looping ones on the music stream and
 * the others on mixer channels. Play hands the caller a SoundPlayer and gives the Output a second
 * reference to it, so stopping a sound only sets a flag that the next Update acts on. Update also
 * recomputes the volumes, so a change of the mixer or of muting is heard from then on.
 */
#include "engine/device/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr int ChannelCount = 8;
constexpr int FadeInMilliseconds = 1500;

// Only names that the folder lists are played, so a stored name cannot lead to another file.
std::filesystem::path FindSound(const std::string& database, std::string_view sound) {
    // With this error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, and so an empty path.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(ResourcePath("sounds") / database, missing)) {
        if (entry.path().stem() == sound) return entry.path();
    }
    return {};
}

}  // namespace

// The open audio device with what plays on it.
class SoundManager::Output {
public:
    struct Voice {
        std::shared_ptr<SoundPlayer> player;
        const SoundDatabase* database = nullptr;
    };

    ~Output() {
        // Playback halts before the music and chunks it reads are freed, and the device closes
        // last.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    void Loop(const std::string& file, Voice voice) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(file.c_str());
        loop_ = std::move(voice);
        Mix_VolumeMusic(0);
        if (music_) Mix_FadeInMusic(music_, -1, FadeInMilliseconds);
    }

    void PlayOnce(const std::string& file, Voice voice, float volume) {
        Mix_Chunk*& chunk = chunks_[file];
        // Loaded sounds are kept by path, so a repeat does not read the disk; a failed load stays
        // null and is tried again next time.
        if (!chunk) chunk = Mix_LoadWAV(file.c_str());
        // Gives the first free channel, or -1 when all are playing; the sound is then dropped,
        // though the caller still gets a player.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0 || channel >= ChannelCount) return;
        // Replacing the voice cuts off the channel's former player, so a late Stop on that one
        // cannot halt this sound.
        channels_[channel] = std::move(voice);
        Mix_Volume(channel, Level(volume));
        Mix_PlayChannel(channel, chunk, 0);
    }

    void Update(const SoundManager& manager) {
        if (loop_.player) Mix_VolumeMusic(Level(manager.Volume(*loop_.database)));
        if (loop_.player && loop_.player->IsStopped()) Mix_HaltMusic();
        for (int channel = 0; channel < ChannelCount; ++channel) {
            const Voice& voice = channels_[channel];
            if (voice.player) Mix_Volume(channel, Level(manager.Volume(*voice.database)));
            if (voice.player && voice.player->IsStopped()) Mix_HaltChannel(channel);
        }
    }

private:
    static int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

    Mix_Music* music_ = nullptr;
    Voice loop_;
    std::array<Voice, ChannelCount> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

void AudioMixer::SetParameter(const std::string& name, float decibels) {
    parameters_[name] = decibels;
}

float AudioMixer::Parameter(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return Log(std::string("Going on without sound: ") + SDL_GetError());
    }
    output_ = std::make_unique<Output>();
}

void SoundManager::CloseOutput() {
    output_.reset();
}

void SoundManager::AddDatabase(const SoundDatabase& database) {
    // Voices hold pointers to entries of this map, which stay in place when others are added or
    // this one is overwritten.
    databases_[database.name] = database;
}

std::shared_ptr<SoundPlayer> SoundManager::Play(std::string_view database, std::string_view sound) {
    const auto found = databases_.find(database);
    if (found == databases_.end()) return nullptr;
    const SoundDatabase& source = found->second;
    const std::filesystem::path file = FindSound(source.name, sound);
    if (file.empty()) return nullptr;

    auto player = std::make_shared<SoundPlayer>(std::string(sound));
    if (output_ && source.looping) output_->Loop(file, {player, &source});
    if (output_ && !source.looping) output_->PlayOnce(file, {player, &source}, Volume(source));
    return player;
}

float SoundManager::Volume(const SoundDatabase& database) const {
    if (muted_) return 0;
    // A parameter of -10 and a gain of 4 add up to -6, which gives about 0.5, and Level turns that
    // into 64 of SDL_mixer's 128. Sums above 0 are held at 1.
    return std::min(1.0f, std::pow(10.0f, (mixer.Parameter(database.volumeParameter) + database.gain) / 20));
}

void SoundManager::Update() {
    if (output_) output_->Update(*this);
}

SoundManager& Sounds() {
    static SoundManager manager;
    return manager;
}

}  // namespace Engine
