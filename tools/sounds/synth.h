#pragma once
// A small additive/FM synthesiser for the game's sound effects: voices are
// added into a mono buffer of doubles at 44100 Hz, then the buffer is levelled
// and written as 16-bit PCM.

#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<double>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double note);

enum class Wave {
    Sine,
    Triangle,    // odd harmonics falling with 1/k^2
    SoftSquare,  // tanh of a driven sine: a rounded square
    Brass,       // sawtooth harmonics whose brightness follows the envelope
    Bell,        // two-operator FM, the index dying away with the envelope
};

// Attack ramps linearly, then the level falls as exp(-decay * t); the last
// `release` seconds fade linearly to zero so that no voice ends in a click.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.02;
};

struct Tone {
    double start = 0.0;   // seconds
    double length = 0.1;  // seconds
    double from = 440.0;  // Hz at the start
    double to = 0.0;      // Hz at the end (exponential glide); 0 keeps `from`
    Wave wave = Wave::Sine;
    double amp = 0.5;
    Envelope env;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;  // fraction of the amplitude
    double drive = 2.0;         // SoftSquare: roundness; Brass: top brightness
    double fmRatio = 2.0;       // Bell: modulator / carrier
    double fmIndex = 2.0;       // Bell: index at the attack
};

void addTone(Buffer& out, const Tone& tone);

// Filtered white noise (state-variable low-pass whose cutoff glides
// exponentially from `cutoffFrom` to `cutoffTo`).
struct Noise {
    double start = 0.0;
    double length = 0.5;
    double amp = 0.5;
    Envelope env;
    double cutoffFrom = 2000.0;
    double cutoffTo = 200.0;
    double resonance = 0.7;  // 0 (strong) .. 1.4 (none)
    uint32_t seed = 1;
};

void addNoise(Buffer& out, const Noise& noise);

// Scales the buffer to the given RMS (dBFS, over the whole buffer); peaks above
// half the `peakLimitDb` level are bent smoothly so that none passes it.
void level(Buffer& buffer, double rmsDb, double peakLimitDb);

// Writes a canonical 44-byte-header WAV file, 16-bit signed mono.
bool writeWav(const char* path, const Buffer& buffer);

}  // namespace synth
