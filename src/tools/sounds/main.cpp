// Composes the app's two ambience tracks and its interface sounds, and writes them into a folder.
#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "tools/sounds/synth.h"

namespace Zentara::Synth {
namespace {

using Chord = std::vector<float>;

// Four chords of this length fill a tape of 48 seconds. Both tracks loop up to 4 * ChordSeconds,
// so that factor must match their number of chords.
constexpr float ChordSeconds = 12;

const Voice Pad{{{1, 1}, {2, 0.3f}, {3, 0.1f}, {4, 0.04f}}, 5, 14, 0.35f};
const Voice Bass{{{1, 1}, {2, 0.35f}}, 4, 20, 0.12f};
const Voice Bell{{{1, 1}, {2, 0.2f}, {4.01, 0.07f}}, 0.012f, 0.9f, 0.8f};
const Voice Pluck{{{1, 1}, {2, 0.25f}, {3, 0.06f}}, 0.025f, 0.45f, 0.5f};
const Voice Tick{{{1, 1}, {2, 0.15f}}, 0.003f, 0.018f};

// Chords that melt into each other over their lowest note.
Tape Bed(const std::vector<Chord>& chords) {
    Tape tape(ChordSeconds * static_cast<float>(chords.size()));
    float start = 0;
    for (const Chord& chord : chords) {
        // The chords list their lowest note first, and 12 semitones less is an octave below it. At
        // 18 seconds the note reaches 6 seconds into the next chord, and the last chord's note
        // wraps round into the first.
        tape.Play(Bass, {start, ChordSeconds * 1.5f, chord.front() - 12, 0.3f});
        float pan = 0.5f;
        // The sign flips before each note, so the pitches go to -0.5, 0.5, -0.5 and so on.
        for (const float pitch : chord) tape.Play(Pad, {start, ChordSeconds * 1.6f, pitch, 0.16f, pan = -pan});
        start += ChordSeconds;
    }
    return tape;
}

// The time must be at least 0 and less than the length of all chords, as the index is not checked:
// 30 seconds give 2.5, hence chord 2.
const Chord& ChordAt(const std::vector<Chord>& chords, float time) {
    return chords[static_cast<std::size_t>(time / ChordSeconds)];
}

// Slow minor chords with a few high bells, like ice.
Tape FrozenLandscape() {
    const std::vector<Chord> chords = {
        {50, 57, 60, 64, 65}, {46, 53, 57, 62, 65}, {53, 57, 60, 64, 67}, {48, 55, 60, 62, 67}};
    Tape tape = Bed(chords);
    // A constant start value makes each run compose the same track. The order of the draws matters
    // too: pitch, level, pan, then the gap to the next bell.
    Engine::RandomSource random(3);
    for (float time = 2; time < 4 * ChordSeconds; time += random.Range(1.6f, 4.2f)) {
        // Index 0 is left out, so the bells never take the chord's lowest note; 24 semitones lift
        // them two octaves.
        const float pitch = ChordAt(chords, time)[random.Range(1, 5)] + 24;
        tape.Play(Bell, {time, 6, pitch, random.Range(0.08f, 0.16f), random.Range(-0.8f, 0.8f)});
    }
    tape.AddHall(0.13f);
    return tape;
}

// Warm major chords with a figure that circles from ear to ear.
Tape Orbit() {
    const std::vector<Chord> chords = {
        {45, 52, 56, 61, 64}, {42, 49, 56, 57, 64}, {50, 54, 57, 61, 64}, {52, 56, 59, 61, 66}};
    Tape tape = Bed(chords);
    constexpr int Figure[] = {1, 3, 2, 4, 3, 2};
    constexpr float Beat = 0.5f;
    // The 96 steps are 16 whole rounds of the six-note figure, so it runs on unbroken where the
    // tape's end meets its start.
    for (int step = 0; static_cast<float>(step) * Beat < 4 * ChordSeconds; ++step) {
        const float time = static_cast<float>(step) * Beat;
        const float turn = Engine::Radians(360 * time / ChordSeconds);
        // One turn lasts one chord. The level is 0.05 at its start and 0.15 half way through, with
        // the pan at 0 both times; after a quarter the pan is 0.7, to the right.
        tape.Play(Pluck, {time, 3, ChordAt(chords, time)[Figure[step % 6]] + 12, 0.1f - 0.05f * std::cos(turn),
                          0.7f * std::sin(turn)});
    }
    tape.AddHall(0.1f);
    return tape;
}

// Two ticks end at 0.045 + 0.15 = 0.195 seconds, within the tape. A fourth would end at 0.285 and
// wrap onto the first.
Tape Ticks(std::initializer_list<float> pitches) {
    Tape tape(0.25f);
    float start = 0;
    for (const float pitch : pitches) {
        tape.Play(Tick, {start, 0.15f, pitch});
        start += 0.045f;
    }
    return tape;
}

void Write(const std::filesystem::path& file, const Tape& tape, float peak) {
    std::filesystem::create_directories(file.parent_path());
    Engine::WriteFile(file, tape.ToWav(peak));
}

}  // namespace
}  // namespace Zentara::Synth

// The try block spans the whole body. A failure part way leaves the sounds written before it in
// the folder.
int main(int argc, char** argv) try {
    using namespace Zentara::Synth;
    if (argc != 2) throw std::runtime_error("usage: zentara-sounds FOLDER");
    const std::filesystem::path folder = argv[1];
    Write(folder / "Ambience/Frozen Landscape.wav", FrozenLandscape(), 0.95f);
    Write(folder / "Ambience/Orbit LOOP.wav", Orbit(), 0.95f);
    Write(folder / "UI/Click.wav", Ticks({79}), 0.12f);
    Write(folder / "UI/Toggle.wav", Ticks({76, 83}), 0.12f);
    Write(folder / "UI/SelectCheckbox2.wav", Ticks({84}), 0.1f);
} catch (const std::exception& error) {
    fmt::print(stderr, "zentara-sounds: {}\n", error.what());
    return 1;
}
