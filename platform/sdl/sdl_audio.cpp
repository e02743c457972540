// The SDL audio output: one device whose callback asks the framework's render function for
// samples, and the end-of-piece notice handed from the audio thread to the main thread.
#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace {

struct SdlAudio {
    SDL_AudioDeviceID device = 0;
    int rate = 0;
    AudioRenderFn render = nullptr;
    void* user = nullptr;
    bool subsystemUp = false;
    bool closeAtExitSet = false;
};

SdlAudio audio;
std::atomic<bool> midiDone{false};

// SDL holds the device lock while it runs the callback, so LockAudio keeps it out.
void Callback(void* /*userdata*/, Uint8* stream, int len) {
    int frames = len / static_cast<int>(2 * sizeof(int16_t));
    if (audio.render && frames > 0) {
        audio.render(reinterpret_cast<int16_t*>(stream), frames, audio.user);
    } else {
        std::memset(stream, 0, static_cast<size_t>(len));
    }
}

// The callback must not run while the statics it reads are destroyed at exit, nor may the
// synthesiser be closed while it is still opening.
void CloseAtExit() {
    CloseAudio();
    CloseSynth();
}

}  // namespace

bool OpenAudio(int sampleRate, AudioRenderFn render, void* user) {
    if (audio.device) CloseAudio();
    if (!audio.subsystemUp) {
        sdl::BeforeInit();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "tolvane: no audio device (%s): sound is off\n", SDL_GetError());
            return false;
        }
        audio.subsystemUp = true;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    // 256 frames (5.8 ms): a sound starts within a few milliseconds of the frame that plays
    // it; the mixer takes a few microseconds a buffer. Where nothing is heard (SDL's dummy
    // driver), larger buffers spare the waking.
    const char* driver = SDL_GetCurrentAudioDriver();
    want.samples = driver && std::strcmp(driver, "dummy") == 0 ? 1024 : 256;
    want.callback = Callback;
    SDL_AudioSpec have{};
    audio.render = render;
    audio.user = user;
    // No format changes allowed: SDL converts to whatever the device takes.
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio.device == 0) {
        std::fprintf(stderr, "tolvane: no audio device (%s): sound is off\n", SDL_GetError());
        audio.render = nullptr;
        audio.user = nullptr;
        return false;
    }
    audio.rate = sampleRate;
    if (!audio.closeAtExitSet) {
        std::atexit(CloseAtExit);
        audio.closeAtExitSet = true;
    }
    SDL_PauseAudioDevice(audio.device, 0);
    return true;
}

void CloseAudio() {
    if (audio.device) SDL_CloseAudioDevice(audio.device);  // waits for a running callback
    audio.device = 0;
    audio.rate = 0;
    audio.render = nullptr;
    audio.user = nullptr;
}

bool AudioIsOpen() {
    return audio.device != 0;
}
int AudioSampleRate() {
    return audio.rate;
}

void LockAudio() {
    if (audio.device) SDL_LockAudioDevice(audio.device);
}

void UnlockAudio() {
    if (audio.device) SDL_UnlockAudioDevice(audio.device);
}

// The event queue belongs to the main thread: the audio thread only raises a flag that
// PollEvent turns into the event.
void PostMidiDone() {
    midiDone.store(true, std::memory_order_release);
}

namespace sdl {
bool TakeMidiDone() {
    return midiDone.exchange(false, std::memory_order_acq_rel);
}
}  // namespace sdl

}  // namespace plat
