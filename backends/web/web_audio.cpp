/*
 * Plays short synthesised effects through the page's Web Audio context and suspends or resumes
 * that context. The two JavaScript functions share a flag on Module: audio_silence sets it, and
 * audio_play returns early while it is set.
 */
#include "backends/web/web_audio.h"

#include <emscripten.h>

namespace web {
namespace {

// Tones: [start s, length s, wave, from Hz, to Hz, peak gain]. Soft attack, under 200 ms.
// clang-format off
EM_JS(void, audio_play, (int sound), {
  const ctx = Module.numboxAudioContext();
  if (!ctx || Module.numboxAudioSilent) return;
  const tones = [
    [[ 0, 0.09, "sine", 520, 880, 0.25 ]],  // Plus: rising blip
    [[ 0, 0.11, "sine", 660, 330, 0.25 ]],  // Minus: falling blip
    [
      [ 0, 0.18, "sine", 1320, 1320, 0.14 ], [ 0.03, 0.15, "sine", 1980, 1980, 0.1 ]
    ],  // star chime
    [
      [ 0, 0.19, "triangle", 523, 523, 0.16 ], [ 0, 0.19, "triangle", 659, 659, 0.13 ],
      [ 0, 0.19, "triangle", 784, 784, 0.12 ]
    ],  // clear: chord
    [
      [ 0, 0.07, "triangle", 196, 196, 0.3 ], [ 0.1, 0.08, "triangle", 165, 165, 0.3 ]
    ],                                        // failure
    [[ 0, 0.03, "sine", 1800, 1800, 0.12 ]],  // button tick
  ][sound];
  if (!tones) return;
  const now = ctx.currentTime;
  for (let i = 0; i < tones.length; i++) {
    const at = tones[i][0], len = tones[i][1], wave = tones[i][2];
    const from = tones[i][3], to = tones[i][4], peak = tones[i][5];
    const osc = ctx.createOscillator();
    const gain = ctx.createGain();
    osc.type = wave;
    osc.frequency.setValueAtTime(from, now + at);
    osc.frequency.linearRampToValueAtTime(to, now + at + len);
    // An exponential ramp cannot reach zero, so the gain starts and ends at 0.0001 instead.
    gain.gain.setValueAtTime(0.0001, now + at);
    // The attack takes 12 ms or a third of the tone if that is shorter: 10 ms for the 30 ms button
    // tick.
    gain.gain.linearRampToValueAtTime(peak, now + at + Math.min(0.012, len / 3));
    gain.gain.exponentialRampToValueAtTime(0.0001, now + at + len);
    osc.connect(gain).connect(ctx.destination);
    osc.start(now + at);
    // Stops 20 ms after the fade has finished, so the cut is not heard.
    osc.stop(now + at + len + 0.02);
  }
});
// clang-format on

// clang-format off
EM_JS(void, audio_silence, (int silent), {
  Module.numboxAudioSilent = !!silent;
  const ctx = Module.numboxAudioContextIfAny && Module.numboxAudioContextIfAny();
  if (!ctx) return;
  if (silent)
    ctx.suspend().catch(function () {});
  else
    ctx.resume().catch(function () {});
});
// clang-format on

}  // namespace

// The enum's number indexes the tone table, so the two orders must match; a number outside the
// table plays nothing.
void WebAudio::play(platform::Sound sound) {
  audio_play(int(sound));
}

void WebAudio::set_game_paused(bool paused) {
  game_paused_ = paused;
  apply();
}

void WebAudio::set_page_hidden(bool hidden) {
  page_hidden_ = hidden;
  apply();
}

// Either reason is enough for silence, and sound resumes only when both are gone: a page shown
// again while the game is paused stays quiet. The flag is set even before a context exists, so a
// later play still obeys it.
void WebAudio::apply() {
  audio_silence(game_paused_ || page_hidden_ ? 1 : 0);
}

}  // namespace web
