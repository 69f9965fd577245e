/*
 * Plays a sound by walking its partials and handing each one, with its gain events flattened to
 * floats, to JavaScript that builds one oscillator and one gain node for it. The output chain and
 * the set of sounding oscillators live on Module, shared by both script functions. The first tone
 * that gets a context creates them, so silencing copes with their absence. Pause and visibility
 * meet in one silent flag, re-sent whenever either is set.
 */
#include "backends/web/web_audio.h"

#include <emscripten.h>

#include <vector>

#include "backends/tones/tone_table.h"
#include "backends/web/tone_schedule.h"

namespace web {
namespace {

// The master gain and limiter, made with the context; every tone goes through them, and the
// pause fades the master and stops what is sounding.
// clang-format off
EM_JS(void, audio_tone, (int wave, float at, float length, float from, float to,
                         const float* events, int count, float master, float knee), {
  const ctx = Module.numboxSoundContext(at + length);
  if (!ctx) return;
  if (!Module.numboxAudioOut) {
    const gain = ctx.createGain();
    const limiter = ctx.createDynamicsCompressor();
    // The knee arrives as a linear amplitude and the threshold is in decibels: 0.5 would give
    // about -6.
    limiter.threshold.value = 20 * Math.log10(knee);
    limiter.knee.value = 3;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.002;
    limiter.release.value = 0.1;
    gain.gain.value = master;
    gain.connect(limiter).connect(ctx.destination);
    Module.numboxAudioOut = gain;
    Module.numboxAudioMaster = master;
    Module.numboxAudioVoices = new Set();
  }
  const start = ctx.currentTime + at;
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = wave === 1 ? "triangle" : "sine";
  osc.frequency.setValueAtTime(from, start);
  osc.frequency.linearRampToValueAtTime(to, start + length);
  for (let i = 0; i < count; i++) {
    // The pointer is a byte address, so shifting by 2 gives an index into HEAPF32; each event
    // takes four floats. Address 4096 with i = 2 gives 1024 + 8 = 1032.
    const e = (events >> 2) + i * 4;
    const kind = HEAPF32[e], time = start + HEAPF32[e + 1], value = HEAPF32[e + 2];
    if (kind === 0) gain.gain.setValueAtTime(value, time);
    else if (kind === 1) gain.gain.linearRampToValueAtTime(value, time);
    else gain.gain.setTargetAtTime(value, time, HEAPF32[e + 3]);
  }
  osc.connect(gain).connect(Module.numboxAudioOut);
  Module.numboxAudioVoices.add(osc);
  osc.onended = () => Module.numboxAudioVoices.delete(osc);
  osc.start(start);
  osc.stop(start + length + 0.01);
});
// clang-format on

// clang-format off
EM_JS(void, audio_silence, (int silent, float fade), {
  Module.numboxAudioSilent = !!silent;
  const ctx = Module.numboxAudioContextIfAny && Module.numboxAudioContextIfAny();
  if (!ctx) return;
  const out = Module.numboxAudioOut;
  const now = ctx.currentTime;
  if (silent) {
    if (out) {
      out.gain.cancelScheduledValues(now);
      // Pins the current gain as an event, since the linear ramp starts from the event before it.
      out.gain.setValueAtTime(out.gain.value, now);
      out.gain.linearRampToValueAtTime(0, now + fade);
      Module.numboxAudioVoices.forEach((osc) => { try { osc.stop(now + fade); } catch (e) {} });
      Module.numboxAudioVoices.clear();
    }
    // Suspending at once would freeze the fade midway, so it waits the fade plus 20 ms, then
    // checks the flag again in case sound was allowed meanwhile.
    setTimeout(() => { if (Module.numboxAudioSilent) ctx.suspend().catch(function () {}); },
               fade * 1000 + 20);
  } else if (out) {
    // The context stays as it is: the next sound resumes it.
    out.gain.cancelScheduledValues(now);
    // Undoes the fade, which left the gain heading to zero.
    out.gain.setValueAtTime(Module.numboxAudioMaster, now);
  }
});
// clang-format on

}  // namespace

void WebAudio::play(platform::Sound sound, int step) {
  for (const tones::Partial& p : tones::partials(sound, step)) {
    std::vector<float> events;
    for (const GainEvent& e : gain_schedule(p)) {
      // The order kind, time, value, time constant must match the offsets audio_tone reads.
      events.insert(events.end(), {float(e.kind), e.time, e.value, e.time_constant});
    }
    audio_tone(int(p.wave), p.at, p.length, p.from, p.to, events.data(), int(events.size() / 4),
               tones::kMasterGain, tones::kLimiterKnee);
  }
}

void WebAudio::set_game_paused(bool paused) {
  game_paused_ = paused;
  apply();
}

void WebAudio::set_page_hidden(bool hidden) {
  page_hidden_ = hidden;
  apply();
}

void WebAudio::apply() {
  // Sound returns only when both reasons are clear.
  audio_silence(game_paused_ || page_hidden_ ? 1 : 0, tones::kFadeSeconds * 2);
}

}  // namespace web
