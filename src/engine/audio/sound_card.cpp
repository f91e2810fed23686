/*
 * Lets SDL_mixer pull sound from the mixer: once the device is open, its music hook calls fill()
 * whenever it needs more.
 */
#include "engine/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace crumple {
namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

// The size is in bytes and a frame takes 4, so 4096 bytes are 1024 frames.
void fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<PcmFrame*>(bytes), size / sizeof(PcmFrame)});
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::open() {
    // With no changes allowed, SDL converts our format to whatever the device wants.
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
    if (opened) return std::unique_ptr<SoundCard>(new SoundCard);
    logWarning("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

SoundCard::SoundCard() : AudioOutput(Mixer::Unready::startLate) {
    Mix_HookMusic(fill, &mixer());
}

SoundCard::~SoundCard() {
    // Unhooked first, so that the audio thread stops calling fill() before the mixer is destroyed
    // with the base class.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace crumple
