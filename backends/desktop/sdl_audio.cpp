#include "backends/desktop/sdl_audio.h"

#include <dlfcn.h>

#include <string>

namespace desktop {
namespace {

void alsa_says_nothing(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA's library prints a dozen lines of its own on stderr while SDL looks
// for a device; the game says the one line that matters. SDL loads the library itself, by the
// same name, so this handle is the library it uses; nothing is linked when there is none.
void quiet_alsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
  if (alsa == nullptr) alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&alsa_says_nothing);
  }
  // Kept open: SDL's own load and close leave it loaded, with its handler.
}

}  // namespace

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
  quiet_alsa();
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
