#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Zentara::Synth {

// One overtone: its frequency as a multiple of the note's, and its share of the loudness.
struct Partial {
    double ratio;
    float level;
};

// An instrument. Times are seconds.
struct Voice {
    std::vector<Partial> partials;
    float attack;
    // After the attack the sound halves in this time; overtones die faster.
    float halfLife;
    // A second, slightly sharp copy makes the sound shimmer; in hertz.
    float beat = 0;
};

struct Note {
    float start;
    float length;
    float pitch;  // Semitones, 69 being the A of 440 Hz.
    float level = 1;
    float pan = 0;  // -1 is left, 1 is right.
};

// A stereo recording whose end joins its start: what rings past the end is heard at the beginning.
class Tape {
public:
    explicit Tape(float seconds);

    void Play(const Voice& voice, const Note& note);
    // Adds the diffuse echoes of a large hall.
    void AddHall(float wetness);
    // 16-bit PCM, scaled so that the loudest sample is `peak`.
    std::string ToWav(float peak) const;

private:
    std::vector<Engine::Vec2> samples_;
};

}  // namespace Zentara::Synth
