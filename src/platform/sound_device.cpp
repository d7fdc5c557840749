#include "platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

SoundDevice::State SoundDevice::state_ = SoundDevice::State::NotTried;

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, ALSA writes several lines of configuration errors to
// stderr while SDL probes it. SDL loads libasound at run time; loading it here
// first lets us install a silent error handler in the same library instance.
void silenceAlsa() {
    void* library = SDL_LoadObject("libasound.so.2");
    if (!library) {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto setHandler =
        reinterpret_cast<SetHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
    if (setHandler) {
        setHandler(ignoreAlsaError);
    }
    // The library stays loaded so that the handler stays in place.
}

}  // namespace

bool SoundDevice::open() {
    if (state_ != State::NotTried) {
        return state_ == State::Open;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    silenceAlsa();
    state_ = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Glouto 2005: no sound (%s)\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "Glouto 2005: no sound (%s)\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixingChannels);
    state_ = State::Open;
    return true;
}
