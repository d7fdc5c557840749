// Plays one sound file through SDL_mixer into a WAV file (SDL's disk audio
// driver, in real time), to hear and measure what the game will play.
// Usage: glouto_sounds_render <sound file> <output.wav> [maximum seconds]
// A file ending in ".mid" is played as music, anything else as an effect.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Emits `value` little-endian, lowest byte first, in `bytes` bytes; 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void put(std::FILE* file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xff), file);
    }
}

// Reads the disk driver's raw dump whole, so its length is known, and prefixes a 44-byte PCM
// header that must match the Mix_OpenAudio format in main: 44100 Hz, 2 channels, 16-bit, giving
// block align 4 and byte rate 176400.
bool rawToWav(const std::string& raw, const std::string& wav) {
    std::FILE* in = std::fopen(raw.c_str(), "rb");
    if (!in) {
        return false;
    }
    std::vector<char> data;
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0) {
        data.insert(data.end(), block, block + n);
    }
    std::fclose(in);
    std::FILE* out = std::fopen(wav.c_str(), "wb");
    if (!out) {
        return false;
    }
    const uint32_t size = static_cast<uint32_t>(data.size());
    std::fputs("RIFF", out);
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (24) and the
    // data chunk header (8), 36 bytes in all, plus the samples.
    put(out, 36 + size, 4);
    std::fputs("WAVEfmt ", out);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 2, 2);
    put(out, 44100, 4);
    put(out, 44100 * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    std::fputs("data", out);
    put(out, size, 4);
    std::fwrite(data.data(), 1, data.size(), out);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sound file> <output.wav> [maximum seconds]\n", argv[0]);
        return 2;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    // Without a third argument, playback stops after 30 seconds; atof yields 0 for text that is
    // not a number, which ends the wait at once.
    const double maxSeconds = argc > 3 ? std::atof(argv[3]) : 30.0;
    const std::string raw = output + ".raw";
    // These are set before SDL_Init so that it picks the disk driver, which writes mixed samples
    // to output + ".raw" instead of a sound device.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) {
        std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    if (endsWith(input, ".mid")) {
        music = Mix_LoadMUS(input.c_str());
        if (!music || Mix_PlayMusic(music, 0) != 0) {
            std::fprintf(stderr, "cannot play %s: %s\n", input.c_str(), Mix_GetError());
            return 1;
        }
    } else {
        chunk = Mix_LoadWAV(input.c_str());
        if (!chunk || Mix_PlayChannel(-1, chunk, 0) < 0) {
            std::fprintf(stderr, "cannot play %s: %s\n", input.c_str(), Mix_GetError());
            return 1;
        }
    }
    // The disk driver consumes audio in real time, so this loop takes as long as the sound itself,
    // polling every 10 ms until playback ends or the time limit passes.
    const Uint32 start = SDL_GetTicks();
    while ((music ? Mix_PlayingMusic() : Mix_Playing(-1)) &&
           SDL_GetTicks() - start < maxSeconds * 1000) {
        SDL_Delay(10);
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Closing the audio device ends the disk driver's output before rawToWav reads the raw file.
    Mix_CloseAudio();
    Mix_FreeMusic(music);
    Mix_FreeChunk(chunk);
    SDL_Quit();
    const bool ok = rawToWav(raw, output);
    // The raw file is removed whether or not the conversion succeeded.
    std::remove(raw.c_str());
    return ok ? 0 : 1;
}
