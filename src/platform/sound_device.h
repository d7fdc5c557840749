#pragma once
// Sound output of the process: SDL's audio subsystem and SDL_mixer, opened on
// first use by the effects (SoundBank) and the music (MidiPlayer) and never
// shut down. Output is 44100 Hz, 16-bit stereo with 32 mixing channels for the
// effects and SDL_mixer's one music channel. When there is no sound device the
// game runs silently: one line goes to stderr when the opening fails, nothing
// at later events.

class SoundDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kMixingChannels = 32;

    // Opens the output on the first call; every call returns whether sound is
    // available.
    static bool open();

private:
    enum class State { NotTried, Open, Failed };
    static State state_;
};
