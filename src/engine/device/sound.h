#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Volumes in decibels under names of the app's choosing; one that was never set is 0.
class AudioMixer {
public:
    void SetParameter(const std::string& name, float decibels);
    float Parameter(const std::string& name) const;

private:
    std::map<std::string, float> parameters_;
};

// One sound while it plays.
class SoundPlayer {
public:
    explicit SoundPlayer(std::string soundName) : name(std::move(soundName)) {}
    void Stop() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }

    const std::string name;

private:
    bool stopped_ = false;
};

// The sounds of the resource folder sounds/<name>/, and how they are played.
struct SoundDatabase {
    std::string name;
    std::string volumeParameter;
    // Decibels added to the parameter.
    float gain = 0;
    // One at a time, read from disk as it plays, and repeated until it is stopped.
    bool looping = false;
};

// Plays named sounds. Until OpenOutput has found an audio device all works the same, in silence.
class SoundManager {
public:
    SoundManager();
    ~SoundManager();

    void OpenOutput();
    void CloseOutput();
    void AddDatabase(const SoundDatabase& database);

    // Null when the database has no such sound.
    std::shared_ptr<SoundPlayer> Play(std::string_view database, std::string_view sound);
    void SetMuted(bool muted) { muted_ = muted; }
    bool IsMuted() const { return muted_; }
    // The database's volume as a factor from 0 to 1.
    float Volume(const SoundDatabase& database) const;
    // Once a frame: applies volumes and stops to what is playing.
    void Update();

    AudioMixer mixer;

private:
    class Output;
    std::unique_ptr<Output> output_;
    std::map<std::string, SoundDatabase, std::less<>> databases_;
    bool muted_ = false;
};

SoundManager& Sounds();

}  // namespace Engine
