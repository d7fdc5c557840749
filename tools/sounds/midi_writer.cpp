/*
 * Produces standard MIDI file bytes. A MidiTrack records each event with its absolute tick and a
 * rank. encode() sorts a copy by tick, then by rank, writes the gaps as variable-length delta
 * times and ends with an end-of-track event, so events may be added in any order. MidiWriter keeps
 * the tracks. On write() it builds the format-1 header with the track count and division, appends
 * each track as a length-prefixed MTrk chunk, and saves the whole buffer to the file in one go.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// MIDI variable-length quantity: seven bits per byte with the most significant group first, and
// the high bit set on every byte but the last; e.g. 200 becomes 0x81 0x48. Five groups cover any
// 32-bit value.
void putVariable(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value);
    while (count > 1) {
        out.push_back(groups[--count] | 0x80);
    }
    out.push_back(groups[0]);
}

// Big-endian, as MIDI chunk lengths require.
void put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back((value >> shift) & 0xff);
    }
}

// Keeps data bytes within 0..127, so the high bit, which marks a status byte, is never set; e.g. a
// velocity of 140 is written as 127.
uint8_t byte(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 127));
}

}  // namespace

void MidiTrack::add(uint32_t tick, int rank, std::vector<uint8_t> bytes) {
    events_.push_back({tick, rank, std::move(bytes)});
}

void MidiTrack::name(const std::string& text) {
    // Meta event 0x03 (track name) with its length as a variable-length quantity; it is placed at
    // tick 0.
    std::vector<uint8_t> bytes = {0xff, 0x03};
    putVariable(bytes, static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, 1, bytes);
}

void MidiTrack::tempo(uint32_t tick, double beatsPerMinute) {
    // Tempo is stored as microseconds per quarter note in three bytes; e.g. 140 bpm gives 428571.
    const uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    add(tick, 1,
        {0xff, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
         static_cast<uint8_t>(micros)});
}

void MidiTrack::timeSignature(uint32_t tick, int numerator, int denominatorPower) {
    // 24 MIDI clocks per metronome click and 8 thirty-seconds per quarter; a denominatorPower of 2
    // means the beat is a quarter note.
    add(tick, 1, {0xff, 0x58, 0x04, byte(numerator), byte(denominatorPower), 24, 8});
}

void MidiTrack::program(uint32_t tick, int channel, int program) {
    // The channel is ORed into the low nibble of the status byte without clamping, so it must be
    // 0..15.
    add(tick, 1, {static_cast<uint8_t>(0xc0 | channel), byte(program)});
}

void MidiTrack::control(uint32_t tick, int channel, int controller, int value) {
    add(tick, 1, {static_cast<uint8_t>(0xb0 | channel), byte(controller), byte(value)});
}

void MidiTrack::note(uint32_t tick, int channel, int key, int velocity, uint32_t length) {
    add(tick, 1, {static_cast<uint8_t>(0x90 | channel), byte(key), byte(velocity)});
    // The note-off (release velocity 64) gets rank 0, so it sorts before a note-on of the same key
    // at the same tick and a repeated note is not cut short.
    add(tick + length, 0, {static_cast<uint8_t>(0x80 | channel), byte(key), 64});
}

std::vector<uint8_t> MidiTrack::encode() const {
    // Sorting a copy keeps encode() const and repeatable; the stable sort keeps insertion order
    // among equal tick and rank, e.g. a name before the controllers at tick 0.
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });
    std::vector<uint8_t> out;
    uint32_t now = 0;
    for (const Event& e : sorted) {
        // The delta is never negative because events are sorted by tick.
        putVariable(out, e.tick - now);
        now = e.tick;
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    // End-of-track meta event, zero ticks after the last event.
    out.insert(out.end(), {0x00, 0xff, 0x2f, 0x00});
    return out;
}

MidiTrack& MidiWriter::addTrack() {
    return tracks_.emplace_back();
}

bool MidiWriter::write(const std::string& path) const {
    // "MThd", a header length of 6, and format 1 as a 16-bit value.
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(static_cast<uint8_t>(tracks_.size() >> 8));
    out.push_back(static_cast<uint8_t>(tracks_.size()));
    out.push_back(static_cast<uint8_t>(division_ >> 8));
    out.push_back(static_cast<uint8_t>(division_));
    for (const MidiTrack& track : tracks_) {
        const std::vector<uint8_t> body = track.encode();
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // A failing fclose also reports failure, since buffered data may be written only then.
    return std::fclose(file) == 0 && ok;
}
