/*
 * Synthesises stereo sound by adding up sine waves. Notes are mixed into the tape's samples one
 * after another, the hall then adds echoes of what is there, and ToWav scales the sum to a peak
 * and packs it as a WAV file. Notes played after the hall therefore get no echo. Positions wrap
 * round the tape, which makes it loop without a seam.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

#include "engine/base/random.h"

namespace Zentara::Synth {
namespace {

using namespace Engine;

constexpr int SampleRate = 22050;

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

// A sine wave made by turning a point round the unit circle, which is much cheaper than calling sin.
class Oscillator {
public:
    // A note of 440 Hz turns the point by about 7.2 degrees for each sample.
    explicit Oscillator(double hertz) : turn_(std::polar(1.0, 2 * Pi * hertz / SampleRate)) {}
    float Next() { return static_cast<float>((point_ *= turn_).imag()); }

private:
    std::complex<double> turn_;
    std::complex<double> point_ = 1;
};

// The lowest byte goes first: 22050, or 0x5622, in two bytes becomes 0x22, 0x56.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

std::string WavHeader(std::uint32_t dataSize) {
    std::string header = "RIFF";
    // The header has 44 bytes, and this size leaves out the first 8.
    AppendLittleEndian(header, 36 + dataSize, 4);
    header += "WAVEfmt ";
    const std::pair<int, int> format[] = {{16, 4}, {1, 2}, {2, 2}, {SampleRate, 4}, {SampleRate * 4, 4},
                                          {4, 2},  {16, 2}};
    for (const auto& [value, size] : format) AppendLittleEndian(header, value, size);
    header += "data";
    AppendLittleEndian(header, dataSize, 4);
    return header;
}

}  // namespace

Tape::Tape(float seconds) : samples_(Samples(seconds), Vec2(0)) {}

void Tape::Play(const Voice& voice, const Note& note) {
    const double hertz = 440 * std::exp2((note.pitch - 69) / 12.0);
    // The squares of the two sides add up to 1, so a note keeps its power wherever it is placed.
    // The pan must stay within -1 and 1, or a root becomes NaN.
    const Vec2 sides{std::sqrt((1 - note.pan) / 2), std::sqrt((1 + note.pan) / 2)};
    for (const Partial& partial : voice.partials) {
        Oscillator pure(hertz * partial.ratio);
        Oscillator sharp((hertz + voice.beat) * partial.ratio);
        // The factor for one sample. Over one half-life the base tone falls to a half, and a
        // partial of ratio 4 to a quarter.
        const auto fade = static_cast<float>(std::exp2(-std::sqrt(partial.ratio) / (voice.halfLife * SampleRate)));
        float level = note.level * partial.level;
        for (std::size_t i = 0; i < Samples(note.length); ++i) {
            const float time = static_cast<float>(i) / SampleRate;
            if (time > voice.attack) level *= fade;
            // The first factor rises over the attack, which must not be 0; the second falls over
            // the latter half of the note, so it ends without a click.
            const float shape = SmoothStep(time / voice.attack) * SmoothStep((note.length - time) / (note.length / 2));
            samples_[(Samples(note.start) + i) % samples_.size()] +=
                sides * (level * shape * (pure.Next() + 0.6f * sharp.Next()));
        }
    }
}

void Tape::AddHall(float wetness) {
    constexpr int EchoCount = 48;
    constexpr float LongestEcho = 4;
    RandomSource random(7);
    // The echoes are taken from a copy, or each would echo the ones before it.
    const std::vector<Vec2> dry = samples_;
    for (int echo = 0; echo < EchoCount; ++echo) {
        const float delay = random.Range(0.03f, LongestEcho);
        const float level = wetness * std::exp(-delay * 0.8f);
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // Both sides feed each echo, and the echoes go to the left and right in turn.
            samples_[(i + Samples(delay)) % dry.size()][echo % 2] += level * (dry[i].x + dry[i].y);
        }
    }
}

std::string Tape::ToWav(float peak) const {
    // Keeps a silent tape from dividing by zero.
    float loudest = 1e-6f;
    for (const Vec2 sample : samples_) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    std::string wav = WavHeader(static_cast<std::uint32_t>(samples_.size() * 4));
    for (const Vec2 sample : samples_) {
        for (const float side : {sample.x, sample.y}) {
            // A negative sample wraps to a large unsigned number whose low two bytes are its two's
            // complement: -1 becomes FF FF.
            AppendLittleEndian(wav, static_cast<std::uint32_t>(std::lround(side / loudest * peak * 32767)), 2);
        }
    }
    return wav;
}

}  // namespace Zentara::Synth
