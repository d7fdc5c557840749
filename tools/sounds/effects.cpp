/*
 * Builds each sound effect by adding synthesiser voices to a fresh Buffer with addTone and
 * addNoise, with start times given in seconds from the beginning of the buffer. Voices may overlap
 * or follow each other back to back. effects() pairs every output file name with its builder and a
 * loudness trim in dB. make_sounds adds that trim to the common level before writing the file. The
 * list is built once, on the first call.
 */
#include "effects.h"

#include <cstdint>

using synth::addNoise;
using synth::addTone;
using synth::Buffer;
using synth::Noise;
using synth::noteHz;
using synth::Tone;
using synth::Wave;

namespace {

// A short rounded "bip" gliding up an octave.
Buffer pellet() {
    Buffer b;
    // The main voice glides from 330 to 660 Hz over 75 ms, which is the octave named above.
    addTone(b, {.length = 0.075,
                .from = 330,
                .to = 660,
                .wave = Wave::SoftSquare,
                .amp = 0.6,
                .env = {.attack = 0.003, .decay = 18, .release = 0.02},
                .drive = 2.2});
    // A second voice an exact octave lower (165 to 330 Hz) thickens the same glide.
    addTone(b, {.length = 0.075,
                .from = 165,
                .to = 330,
                .amp = 0.35,
                .env = {.attack = 0.003, .decay = 25, .release = 0.02}});
    return b;
}

// A buzzing power-up: a bright tone sweeping up two octaves with a fast
// tremolo, over a sine an octave below.
Buffer powerPellet() {
    Buffer b;
    // 150 to 600 Hz is the two-octave sweep; the tremolo at 16 Hz beats against it for the buzz.
    addTone(b, {.length = 0.5,
                .from = 150,
                .to = 600,
                .wave = Wave::Brass,
                .amp = 0.45,
                .env = {.attack = 0.02, .decay = 2.5, .release = 0.12},
                .tremoloHz = 16,
                .tremoloDepth = 0.6,
                .drive = 5});
    // This voice runs at half the frequency of the first over the same 0.5 s (75 to 300 Hz).
    addTone(b, {.length = 0.5,
                .from = 75,
                .to = 300,
                .amp = 0.4,
                .env = {.attack = 0.02, .decay = 3, .release = 0.12}});
    return b;
}

// A gulp, then two bright notes a fifth apart.
Buffer itemEaten() {
    Buffer b;
    addTone(b, {.length = 0.07,
                .from = 420,
                .to = 170,
                .amp = 0.7,
                .env = {.attack = 0.003, .decay = 10, .release = 0.02}});
    // Starts at 0.07 s, exactly when the 70 ms gulp ends; the last note starts at 0.07 + 0.08 =
    // 0.15 s, so the three parts play back to back.
    addTone(b, {.start = 0.07,
                .length = 0.08,
                .from = noteHz(81),  // A5
                .wave = Wave::SoftSquare,
                .amp = 0.35,
                .env = {.attack = 0.004, .decay = 4, .release = 0.01},
                .drive = 1.6});
    // 88 is 7 note numbers above 81, the fifth between the two bright notes.
    addTone(b, {.start = 0.15,
                .length = 0.35,
                .from = noteHz(88),  // E6
                .wave = Wave::SoftSquare,
                .amp = 0.35,
                .env = {.attack = 0.004, .decay = 7, .release = 0.08},
                .vibratoHz = 7,
                .vibratoDepth = 0.006,
                .drive = 1.6});
    return b;
}

// A low thump, a rumble of noise closing down, and a few crackles.
Buffer explosion() {
    Buffer b;
    addTone(b, {.length = 0.55,
                .from = 95,
                .to = 32,
                .amp = 0.7,
                .env = {.attack = 0.004, .decay = 6, .release = 0.1}});
    // The rumble is 1.2 s of noise whose filter cutoff closes from 3200 to 120 Hz, outlasting the
    // 0.55 s thump under it.
    addNoise(b, {.length = 1.2,
                 .amp = 1.6,
                 .env = {.attack = 0.006, .decay = 2.4, .release = 0.3},
                 .cutoffFrom = 3200,
                 .cutoffTo = 120,
                 .resonance = 0.9,
                 .seed = 12345});
    // A linear congruential generator with a fixed start, so the 14 crackles fall at the same
    // times on every run.
    uint32_t state = 777;
    for (int i = 0; i < 14; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper bits are used because the low bits of a power-of-two LCG repeat quickly;
        // (state >> 8) % 4000 gives 0..3999, so `at` runs from 0.02 to 0.4199 s.
        const double at = 0.02 + (state >> 8) % 4000 / 10000.0;  // 0.02 .. 0.42 s
        // Crackles fade with their start time, e.g. one at 0.42 s gets amp 0.29; each takes the
        // generator state as its noise seed, forced odd and so nonzero.
        addNoise(b, {.start = at,
                     .length = 0.025,
                     .amp = 0.5 * (1.0 - at),
                     .env = {.attack = 0.001, .decay = 60, .release = 0.005},
                     .cutoffFrom = 5000,
                     .cutoffTo = 1500,
                     .resonance = 1.2,
                     .seed = state | 1u});
    }
    return b;
}

// Four muted-brass notes falling by semitones, the last one long and wavering.
Buffer gameLost() {
    Buffer b;
    // A note number one lower is a semitone lower, so the four notes fall one semitone each.
    const double notes[] = {55, 54, 53, 52};  // G3 F#3 F3 E3
    double at = 0.0;
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Each note begins 0.4 s after the previous one; the first three last 0.36 s, leaving 40
        // ms of silence, and the last starts at 1.2 s and sounds until 2.35 s.
        const double length = last ? 1.15 : 0.36;
        addTone(b,
                {.start = at,
                 .length = length,
                 .from = noteHz(notes[i]),
                 .to = last ? noteHz(notes[i] - 0.6) : 0.0,
                 .wave = Wave::Brass,
                 .amp = 0.5,
                 .env = {.attack = 0.04, .decay = last ? 1.2 : 3.0, .release = last ? 0.3 : 0.06},
                 .vibratoHz = last ? 5.5 : 0.0,
                 .vibratoDepth = last ? 0.012 : 0.0,
                 .drive = 7});
        // The same notes 12 below, an octave down, with the final bend also 0.6 below its start.
        addTone(b,
                {.start = at,
                 .length = length,
                 .from = noteHz(notes[i] - 12),
                 .to = last ? noteHz(notes[i] - 12.6) : 0.0,
                 .amp = 0.25,
                 .env = {.attack = 0.04, .decay = last ? 1.2 : 3.0, .release = last ? 0.3 : 0.06}});
        at += 0.4;
    }
    return b;
}

// A bright little tune in G major over a triangle bass, ending on a chord.
Buffer levelStart() {
    Buffer b;
    struct Note {
        double at, length, note;
    };
    // Times and lengths are in seconds; only the final note (0.75 s) is longer than 0.5 s.
    const Note melody[] = {{0.00, 0.15, 67}, {0.15, 0.15, 71}, {0.30, 0.15, 74}, {0.45, 0.30, 79},
                           {0.75, 0.15, 76}, {0.90, 0.15, 78}, {1.05, 0.15, 79}, {1.20, 0.15, 81},
                           {1.35, 0.30, 83}, {1.65, 0.75, 79}};
    for (const Note& n : melody) {
        // `held` chooses the slower decay, longer release and vibrato, which here apply only to
        // the closing note at 1.65 s.
        const bool held = n.length > 0.5;
        addTone(b,
                {.start = n.at,
                 .length = n.length,
                 .from = noteHz(n.note),
                 .wave = Wave::SoftSquare,
                 .amp = 0.32,
                 .env = {.attack = 0.006, .decay = held ? 2.2 : 3.5, .release = held ? 0.25 : 0.03},
                 .vibratoHz = held ? 6.0 : 0.0,
                 .vibratoDepth = held ? 0.008 : 0.0,
                 .drive = 1.8});
    }
    // The closing chord under the last note: B4 and D5.
    for (double note : {71.0, 74.0}) {
        // These start and last exactly like the final melody note (1.65 to 2.40 s) at under half
        // its amplitude.
        addTone(b, {.start = 1.65,
                    .length = 0.75,
                    .from = noteHz(note),
                    .wave = Wave::SoftSquare,
                    .amp = 0.14,
                    .env = {.attack = 0.01, .decay = 2.2, .release = 0.25},
                    .drive = 1.4});
    }
    // The bass ends with the melody: 1.35 + 1.05 = 2.40 s.
    const Note bass[] = {{0.00, 0.75, 43}, {0.75, 0.30, 48}, {1.05, 0.30, 50}, {1.35, 1.05, 43}};
    for (const Note& n : bass) {
        addTone(b,
                {.start = n.at,
                 .length = n.length,
                 .from = noteHz(n.note),
                 .wave = Wave::Triangle,
                 .amp = 0.5,
                 .env = {.attack = 0.008, .decay = 1.5, .release = n.length > 0.5 ? 0.3 : 0.04}});
    }
    return b;
}

// A soft bite, then a whistle rising two octaves, echoed.
Buffer ghostEaten() {
    Buffer b;
    // The 50 ms noise burst is the bite; the first whistle starts at 40 ms, just before the bite
    // ends.
    addNoise(b, {.length = 0.05,
                 .amp = 1.2,
                 .env = {.attack = 0.002, .decay = 30, .release = 0.01},
                 .cutoffFrom = 1500,
                 .cutoffTo = 500,
                 .resonance = 0.8,
                 .seed = 4242});
    // Echoes start 0.1 s apart, at 0.04, 0.14 and 0.24 s, with amplitudes 0.55, 0.22 and 0.1375
    // (divided by 1, 2.5 and 4).
    for (int echo = 0; echo < 3; ++echo) {
        addTone(b, {.start = 0.04 + echo * 0.1,
                    .length = 0.2,
                    .from = 500,
                    .to = 2000,
                    .amp = 0.55 / (1 + echo * 1.5),
                    .env = {.attack = 0.01, .decay = 4, .release = 0.05},
                    .vibratoHz = 28,
                    .vibratoDepth = 0.03});
    }
    return b;
}

// Three glassy bell notes climbing an E major triad.
Buffer itemPlaced() {
    Buffer b;
    const double notes[] = {83, 88, 92};  // B5 E6 G#6
    for (int i = 0; i < 3; ++i) {
        // Each note starts 55 ms after the previous one but rings for 0.28 s, so all three overlap
        // into a chord.
        addTone(b, {.start = i * 0.055,
                    .length = 0.28,
                    .from = noteHz(notes[i]),
                    .wave = Wave::Bell,
                    .amp = 0.4,
                    .env = {.attack = 0.002, .decay = 12, .release = 0.06},
                    .fmRatio = 3.5,
                    .fmIndex = 1.3});
    }
    return b;
}

// A wobbling tone spiralling down three octaves, then two small pops.
Buffer gloutoCaught() {
    Buffer b;
    // 880 to 110 Hz is a factor of 8, the three octaves, over 1.1 s, with a wide 7 % vibrato for
    // the wobble.
    addTone(b, {.length = 1.1,
                .from = 880,
                .to = 110,
                .wave = Wave::SoftSquare,
                .amp = 0.45,
                .env = {.attack = 0.01, .decay = 0.8, .release = 0.08},
                .vibratoHz = 11,
                .vibratoDepth = 0.07,
                .drive = 1.5});
    // Both pops come after the 1.1 s glide has ended.
    for (double at : {1.15, 1.32}) {
        addTone(b, {.start = at,
                    .length = 0.09,
                    .from = 260,
                    .to = 90,
                    .amp = 0.6,
                    .env = {.attack = 0.002, .decay = 25, .release = 0.02}});
    }
    return b;
}

}  // namespace

// The trims set each file's target loudness; e.g. eat.xts is levelled to -18 - 2 = -20 dB RMS and
// bonus.xts to -19.5 dB.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> list = {
        {"eat.xts", pellet, -2.0},          {"eat2.xts", powerPellet, 0.0},
        {"eatBonus.xts", itemEaten, 0.0},   {"explosion.xts", explosion, 0.0},
        {"lost.xts", gameLost, 0.0},        {"start.xts", levelStart, 0.0},
        {"diedFant.xts", ghostEaten, 0.0},  {"bonus.xts", itemPlaced, -1.5},
        {"diedGlo.xts", gloutoCaught, 0.0},
    };
    return list;
}
