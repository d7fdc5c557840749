/*
 * Composes the game's two tunes as format-1 MIDI files at 480 ticks per quarter note. Each file
 * has a conductor track holding the name, time signature and tempo, followed by one track per
 * instrument, each on its own channel. Times are worked out in beats and turned into ticks by
 * ticks(). Each function returns whether the file was written.
 */
#include "music.h"

#include "midi_writer.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kDivision = 480;

uint32_t ticks(double beats) {
    // Rounded to the nearest tick; e.g. half a beat at legato 0.85 is 0.425 * 480 = 204 ticks.
    return static_cast<uint32_t>(std::lround(beats * kDivision));
}

// A note of a line: key (0 = rest) and length in beats.
struct Step {
    int key;
    double beats;
};

// Plays a line from `start` (beats), each note held for `legato` of its length.
void playLine(MidiTrack& track, int channel, const std::vector<Step>& line, double start,
              int velocity, double legato) {
    // `at` advances by the full step, rests included, so legato only shortens how long each note
    // sounds, never where the next one starts.
    double at = start;
    for (const Step& s : line) {
        if (s.key > 0) {
            track.note(ticks(at), channel, s.key, velocity, ticks(s.beats * legato));
        }
        at += s.beats;
    }
}

// General MIDI numbers (programs counted from 0, drum keys of channel 10).
enum Program {
    // Counted from 0, so the trumpet (56) is General MIDI program 57.
    kPiano = 0,
    kFingerBass = 33,
    kCello = 42,
    kStrings = 48,
    kTrumpet = 56,
    kOboe = 68
};
enum Drum { kKick = 36, kSnare = 38, kClosedHat = 42, kCrash = 49 };
// Channel 10 counted from 1 is 9 counted from 0.
constexpr int kDrumChannel = 9;

void setUp(MidiTrack& track, const char* name, int channel, int program, int volume, int pan,
           int reverb) {
    track.name(name);
    // A negative program skips the program change; the drum track uses this.
    if (program >= 0) {
        track.program(0, channel, program);
    }
    // Controllers 7, 10 and 91 are volume, pan (64 is centre) and reverb send.
    track.control(0, channel, 7, volume);
    track.control(0, channel, 10, pan);
    track.control(0, channel, 91, reverb);
}

}  // namespace

bool writeVictoryTune(const std::string& path) {
    MidiWriter midi(kDivision);
    MidiTrack& conductor = midi.addTrack();
    conductor.name("Victory");
    conductor.timeSignature(0, 4, 2);
    conductor.tempo(0, 140);

    // Nine bars: a rising fanfare, an answer, a climb to the high C and home.
    const std::vector<Step> tune = {
        {67, .5},  {72, .5}, {76, .5}, {79, .5}, {76, 1},  {72, 1},   // 1
        {74, 1.5}, {76, .5}, {77, 1},  {74, 1},                       // 2
        {76, .5},  {77, .5}, {79, 1},  {81, .5}, {79, .5}, {77, 1},   // 3
        {74, 1.5}, {71, .5}, {72, 2},                                 // 4
        {81, .5},  {81, .5}, {79, 1},  {77, .5}, {77, .5}, {76, 1},   // 5
        {74, .5},  {76, .5}, {77, .5}, {81, .5}, {79, 2},             // 6
        {84, 1},   {83, .5}, {81, .5}, {79, 1},  {76, .5}, {77, .5},  // 7
        {79, .5},  {77, .5}, {76, .5}, {74, .5}, {71, 1},  {74, 1},   // 8
        {72, 3},                                                      // 9
    };
    MidiTrack& lead = midi.addTrack();
    setUp(lead, "Trumpet", 0, kTrumpet, 100, 64, 40);
    playLine(lead, 0, tune, 0, 96, 0.85);

    // Two chords per bar: root of the bass, then the chord tones (middle register).
    struct Chord {
        int root;
        std::vector<int> tones;
    };
    const Chord C{36, {60, 64, 67}}, F{41, {60, 65, 69}}, G{43, {59, 62, 67}}, G7{43, {59, 62, 65}},
        Dm{38, {62, 65, 69}}, Am{45, {60, 64, 69}};
    // 17 halves of two beats each; the last, i = 16, falls at beat 32, the start of bar 9, where
    // the tune holds its final C.
    const std::vector<Chord> halves = {C, C, G, G7, C, F, G, C, F, F, Dm, G, Am, C, G7, G7, C};
    MidiTrack& piano = midi.addTrack();
    setUp(piano, "Piano", 1, kPiano, 80, 44, 40);
    MidiTrack& bass = midi.addTrack();
    setUp(bass, "Bass", 2, kFingerBass, 105, 64, 20);
    for (size_t i = 0; i < halves.size(); ++i) {
        const Chord& chord = halves[i];
        const double at = 2.0 * static_cast<double>(i);
        const bool last = i + 1 == halves.size();
        // The root sounds on the first beat of each half and its fifth (root + 7) on the second,
        // each held 0.9 beat; the last root is held 3 beats.
        bass.note(ticks(at), 2, chord.root, 100, ticks(last ? 3.0 : 0.9));
        if (!last) {
            bass.note(ticks(at + 1), 2, chord.root + 7, 88, ticks(0.9));
        }
        for (int tone : chord.tones) {
            if (last) {
                piano.note(ticks(at), 1, tone, 78, ticks(3.0));
            } else {
                // Off-beat piano stabs at +1 and +1.5 beats with falling velocity; the final chord
                // is instead held 3 beats from the downbeat.
                piano.note(ticks(at + 1), 1, tone, 66, ticks(0.4));
                piano.note(ticks(at + 1.5), 1, tone, 54, ticks(0.3));
            }
        }
    }

    MidiTrack& drums = midi.addTrack();
    setUp(drums, "Drums", kDrumChannel, -1, 90, 64, 30);
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        for (int beat = 0; beat < 4; ++beat) {
            drums.note(ticks(at + beat), kDrumChannel, beat % 2 == 0 ? kKick : kSnare, 84,
                       ticks(0.25));
        }
        // Bar 7 stops its hats after six eighths (28 to 30.5), leaving beat 31 onwards to the
        // snare fill.
        const int eighths = bar == 7 ? 6 : 8;
        for (int e = 0; e < eighths; ++e) {
            drums.note(ticks(at + e * 0.5), kDrumChannel, kClosedHat, e % 2 == 0 ? 56 : 40,
                       ticks(0.25));
        }
    }
    drums.note(0, kDrumChannel, kCrash, 80, ticks(1));
    // A snare fill into the last bar.
    for (int i = 0; i < 4; ++i) {
        // Four sixteenths at beats 31, 31.25, 31.5 and 31.75, rising in velocity from 60 to 90.
        drums.note(ticks(31 + i * 0.25), kDrumChannel, kSnare, 60 + i * 10, ticks(0.2));
    }
    // Beat 32 is the downbeat of bar 9, under the last chord.
    drums.note(ticks(32), kDrumChannel, kKick, 96, ticks(0.5));
    drums.note(ticks(32), kDrumChannel, kCrash, 90, ticks(2));
    return midi.write(path);
}

bool writeDefeatTune(const std::string& path) {
    MidiWriter midi(kDivision);
    MidiTrack& conductor = midi.addTrack();
    conductor.name("Defeat");
    conductor.timeSignature(0, 4, 2);
    conductor.tempo(0, 90);
    // Tick 3840 (beat 8) is where the final chord starts, since the line's first six steps add up
    // to 8 beats.
    conductor.tempo(ticks(8), 72);  // holding back into the last chord

    // A bass falling by semitones from A to E, and back to A.
    const std::vector<Step> melody = {{72, 1}, {71, 1}, {76, 1}, {74, .5}, {72, .5},
                                      {69, 2}, {71, 1}, {68, 1}, {69, 3}};
    const std::vector<Step> line = {{45, 1}, {44, 1}, {43, 1}, {42, 1}, {41, 2}, {40, 2}, {45, 3}};
    // Indexed in step with `line`, so both must have the same number of entries (7 here); line[i]
    // gives each chord its length.
    const std::vector<std::vector<int>> chords = {{57, 60, 64}, {56, 59, 64}, {55, 60, 64},
                                                  {54, 57, 62}, {53, 57, 62}, {52, 56, 59},
                                                  {57, 60, 64}};

    MidiTrack& oboe = midi.addTrack();
    setUp(oboe, "Oboe", 0, kOboe, 84, 70, 60);
    playLine(oboe, 0, melody, 0, 84, 0.97);

    MidiTrack& strings = midi.addTrack();
    setUp(strings, "Strings", 1, kStrings, 68, 50, 70);
    double at = 0;
    for (size_t i = 0; i < chords.size(); ++i) {
        for (int key : chords[i]) {
            // Each chord is held for 0.98 of its line step, ending just before the next chord
            // begins.
            strings.note(ticks(at), 1, key, 62, ticks(line[i].beats * 0.98));
        }
        at += line[i].beats;
    }

    MidiTrack& cello = midi.addTrack();
    setUp(cello, "Cello", 2, kCello, 80, 80, 60);
    playLine(cello, 2, line, 0, 78, 0.98);
    return midi.write(path);
}
