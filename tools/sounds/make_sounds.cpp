// Writes the game's nine sound effects (16-bit mono 44100 Hz WAV data, named
// *.xts) and its two pieces of music (win.mid, lost2.mid) into a folder.
// Usage: glouto_make_sounds <output folder>

#include "effects.h"
#include "music.h"

#include <cstdio>
#include <string>

namespace {

// Every effect is brought to this loudness (RMS over its length), within this peak.
constexpr double kRmsDb = -18.0;
constexpr double kPeakLimitDb = -1.0;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = true;
    for (const Effect& effect : effects()) {
        synth::Buffer buffer = effect.make();
        synth::level(buffer, kRmsDb + effect.trimDb, kPeakLimitDb);
        if (!synth::writeWav((folder + effect.file).c_str(), buffer)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), effect.file);
            ok = false;
        }
    }
    struct Piece {
        const char* file;
        bool (*write)(const std::string&);
    };
    for (const Piece& piece :
         {Piece{"win.mid", writeVictoryTune}, Piece{"lost2.mid", writeDefeatTune}}) {
        if (!piece.write(folder + piece.file)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), piece.file);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
