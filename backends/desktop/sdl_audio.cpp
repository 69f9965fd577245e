#include "backends/desktop/sdl_audio.h"

#include <string>

namespace desktop {

void SdlAudio::open_in_background(platform::Log& log, engine::Callback<void()> then) {
  if (opener_.joinable() || device_ != 0) return;
  opener_ = std::thread([this, &log, then = std::move(then)] {
    open(log);
    if (then) then();
  });
}

void SdlAudio::wait_opened() {
  if (opener_.joinable()) opener_.join();
}

void SdlAudio::open(platform::Log& log) {
  if (device_ != 0) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.warning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // About 10 ms: a contact is heard with its squash, not after it.
  want.samples = 512;
  want.callback = &SdlAudio::fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    log.warning(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mixer_ = std::make_unique<tones::Mixer>(got.freq);
  {
    const std::lock_guard<std::mutex> lock(pause_mutex_);
    mixer_->set_paused(paused_);
    ready_.store(mixer_.get());
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  wait_opened();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::play(platform::Sound sound, int step) {
  if (tones::Mixer* mixer = ready_.load(); mixer != nullptr)
    mixer->play(sound, step);  // it holds the pause
}

void SdlAudio::set_paused(bool paused) {
  const std::lock_guard<std::mutex> lock(pause_mutex_);
  paused_ = paused;
  if (tones::Mixer* mixer = ready_.load(); mixer != nullptr) mixer->set_paused(paused);
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->ready_.load()->mix(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float));
}

}  // namespace desktop
