/*
 * Renders voices sample by sample into one shared Buffer. addTone and addNoise each grow the
 * buffer to cover their own span and add into it, so overlapping voices mix by summation and the
 * order of those calls does not change the result. Both kinds of voice are shaped by envelopeAt.
 * level measures the whole buffer, so it is meant to run after every voice is added, and writeWav
 * then quantises the levelled samples to 16-bit PCM.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquist = kRate / 2.0;

// Gain at t seconds into a voice of `length` seconds: a linear rise over the attack, then
// exp(-decay) measured from the end of the attack, times a linear fade over the last release
// seconds. With attack 0.005 and decay 4, t = 0.255 gives exp(-1) ≈ 0.37; with length 0.3 and
// release 0.02, t = 0.29 halves that.
double envelopeAt(const Envelope& env, double t, double length) {
    double a = t < env.attack ? t / env.attack : std::exp(-env.decay * (t - env.attack));
    if (env.release > 0.0 && t > length - env.release) {
        a *= std::max(0.0, (length - t) / env.release);
    }
    return a;
}

// `freq` only drops harmonics at or above Nyquist (22050 Hz) so they do not alias; `env` drives
// the Brass brightness and the Bell FM index.
double waveAt(const Tone& tone, double phase, double freq, double env) {
    switch (tone.wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            double sum = 0.0;
            // Uses odd k only, with signs +, -, +, …; 8/pi² scales the series to a peak near 1. At
            // 2000 Hz the series stops at k = 11, because 13 × 2000 exceeds 22050.
            for (int k = 1; k <= 15 && k * freq < kNyquist; k += 2) {
                double sign = ((k - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
                sum += sign * std::sin(k * phase) / (k * k);
            }
            return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
        }
        case Wave::SoftSquare:
            // Dividing by tanh(drive) keeps the peak at exactly ±1 for any drive.
            return std::tanh(tone.drive * std::sin(phase)) / std::tanh(tone.drive);
        case Wave::Brass: {
            // Brightness runs from 1 in silence to 1 + drive at full envelope; with drive 2 and
            // env 1, harmonic 4 weighs 1/4 · e⁻¹ ≈ 0.092.
            double brightness = 1.0 + tone.drive * env;
            double sum = 0.0;
            for (int k = 1; k <= 40 && k * freq < kNyquist; ++k) {
                sum += std::sin(k * phase) / k * std::exp(-(k - 1) / brightness);
            }
            return sum;
        }
        case Wave::Bell:
            return std::sin(phase + tone.fmIndex * env * std::sin(tone.fmRatio * phase));
    }
    return 0.0;
}

// Rounds to the nearest sample: 0.1 s gives 4410.
size_t sampleIndex(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

void ensureLength(Buffer& out, size_t end) {
    if (out.size() < end) {
        out.resize(end, 0.0);
    }
}

}  // namespace

double noteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void addTone(Buffer& out, const Tone& tone) {
    const size_t first = sampleIndex(tone.start);
    const size_t count = sampleIndex(tone.length);
    ensureLength(out, first + count);
    const double to = tone.to > 0.0 ? tone.to : tone.from;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double progress = t / tone.length;
        // This is an exponential glide: from 440 to 880 Hz, the halfway point sits at 440·√2 ≈ 622
        // Hz.
        double freq = tone.from * std::pow(to / tone.from, progress);
        if (tone.vibratoDepth > 0.0) {
            freq *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        }
        double env = envelopeAt(tone.env, t, tone.length);
        double amp = tone.amp * env;
        if (tone.tremoloDepth > 0.0) {
            // The factor dips from 1 to 1 − depth and back once per tremolo cycle.
            amp *= 1.0 - tone.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * tone.tremoloHz * t));
        }
        out[first + i] += amp * waveAt(tone, phase, freq, env);
        // Accumulating phase from each sample's frequency keeps glides and vibrato continuous.
        // Wrapping at 64 whole turns bounds precision loss while leaving sin(k·phase) unchanged
        // for integer harmonics k.
        phase = std::fmod(phase + kTwoPi * freq / kRate, kTwoPi * 64.0);
    }
}

void addNoise(Buffer& out, const Noise& noise) {
    const size_t first = sampleIndex(noise.start);
    const size_t count = sampleIndex(noise.length);
    ensureLength(out, first + count);
    // A zero state would keep xorshift at zero forever, so seed 0 becomes 1.
    uint32_t state = noise.seed ? noise.seed : 1;
    double low = 0.0;
    double band = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto [-1, 1).
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        double cutoff =
            noise.cutoffFrom * std::pow(noise.cutoffTo / noise.cutoffFrom, t / noise.length);
        // The cap keeps the filter coefficient at or below about 0.83 (2·sin(π·6000/44100)).
        cutoff = std::min(cutoff, 6000.0);
        const double f = 2.0 * std::sin(std::numbers::pi * cutoff / kRate);
        // The update order matters: low uses the previous band, high is built from the new low,
        // and band from high; only the low-pass output is used.
        low += f * band;
        const double high = white - low - noise.resonance * band;
        band += f * high;
        out[first + i] += noise.amp * envelopeAt(noise.env, t, noise.length) * low;
    }
}

void level(Buffer& buffer, double rmsDb, double peakLimitDb) {
    // For example, rmsDb −18 gives a target of 0.126, and peakLimitDb −1 gives a ceiling of 0.891
    // with a knee of 0.446. Above the knee, tanh bends magnitudes toward the ceiling without
    // reaching it.
    const double target = std::pow(10.0, rmsDb / 20.0);
    const double ceiling = std::pow(10.0, peakLimitDb / 20.0);
    const double knee = ceiling / 2.0;
    // Scaling and limiting alternate a few times: the limiter takes a little
    // off the RMS, the next scaling gives it back.
    for (int pass = 0; pass < 4; ++pass) {
        double sum = 0.0;
        for (double x : buffer) {
            sum += x * x;
        }
        // An empty or silent buffer is left as it is, which avoids dividing by zero.
        if (buffer.empty() || sum <= 0.0) {
            return;
        }
        const double gain = target / std::sqrt(sum / static_cast<double>(buffer.size()));
        for (double& x : buffer) {
            x *= gain;
            const double magnitude = std::abs(x);
            if (magnitude > knee) {
                const double limited =
                    knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
                x = std::copysign(limited, x);
            }
        }
    }
}

// Builds the whole file in memory, then writes it; mono 16-bit gives a byte rate of 88200 and a
// block align of 2.
bool writeWav(const char* path, const Buffer& buffer) {
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    auto put = [&bytes](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
        }
    };
    auto putTag = [&bytes](const char* tag) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<unsigned char>(tag[i]));
        }
    };
    putTag("RIFF");
    put(36 + dataBytes, 4);
    putTag("WAVE");
    putTag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    putTag("data");
    put(dataBytes, 4);
    for (double x : buffer) {
        // Values are clamped to [-1, 1] and scaled by 32767, so −1 becomes −32767. The casts
        // through int16 and uint16 keep the two's-complement bits for put.
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
    }
    FILE* file = std::fopen(path, "wb");
    if (!file) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs and is checked even when fwrite failed.
    return std::fclose(file) == 0 && ok;
}

}  // namespace synth
