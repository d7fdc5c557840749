#pragma once
// Writes standard MIDI files (format 1): events are collected per track at
// absolute tick times, then sorted and delta-encoded.

#include <cstdint>
#include <string>
#include <vector>

class MidiTrack {
public:
    void name(const std::string& text);
    void tempo(uint32_t tick, double beatsPerMinute);
    void timeSignature(uint32_t tick, int numerator, int denominatorPower);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int controller, int value);
    void note(uint32_t tick, int channel, int key, int velocity, uint32_t length);

    // The track chunk body, ending with the end-of-track event.
    std::vector<uint8_t> encode() const;

private:
    struct Event {
        uint32_t tick;
        int rank;  // note-offs (0) go before anything else (1) at the same tick
        std::vector<uint8_t> bytes;
    };
    void add(uint32_t tick, int rank, std::vector<uint8_t> bytes);
    std::vector<Event> events_;
};

class MidiWriter {
public:
    explicit MidiWriter(int ticksPerQuarter) : division_(ticksPerQuarter) {}
    MidiTrack& addTrack();
    bool write(const std::string& path) const;

private:
    int division_;
    std::vector<MidiTrack> tracks_;
};
