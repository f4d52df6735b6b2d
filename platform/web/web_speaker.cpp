#include "platform/web/web_speaker.h"

#include <emscripten.h>

namespace {

// Sets the tone (0 for silence). The audio clock is anchored to the page's
// clock at the first change after a pause, LatencyS ahead; each change then
// lands as far after the anchor as it was made.
// The EM_JS bodies from here on are JavaScript, which clang-format would
// rewrite as C++ (it splits "!==").
// clang-format off
EM_JS(void, WebTone, (int hz), {
  var context = Module.vgAudioContext;
  if (!context || context.state !== 'running') return;
  var LatencyS = 0.03;
  var PauseMs = 200;
  var s = Module.vgSpeaker;
  if (!s) {
    var oscillator = context.createOscillator();
    oscillator.type = 'square';
    var gain = context.createGain();
    gain.gain.value = 0;
    oscillator.connect(gain).connect(context.destination);
    oscillator.start();
    s = Module.vgSpeaker = {oscillator: oscillator, gain: gain, anchorS: 0, anchorMs: 0, lastMs: -1e9};
  }
  var now = performance.now();
  var at = s.anchorS + (now - s.anchorMs) / 1000;
  if (now - s.lastMs > PauseMs || at < context.currentTime) {
    s.anchorS = context.currentTime + LatencyS;
    s.anchorMs = now;
    at = s.anchorS;
  }
  s.lastMs = now;
  if (hz > 0) s.oscillator.frequency.setValueAtTime(hz, at);
  s.gain.gain.setValueAtTime(hz > 0 ? 0.05 : 0, at);
  // The tones given to the oscillator, for the page's tests.
  if (hz > 0) Module.vgTones = (Module.vgTones || 0) + 1;
});

uint16_t RequestedHz = 0;

}  // namespace

void SpeakerSound(uint16_t hz) {
  if (hz == RequestedHz) return;
  RequestedHz = hz;
  WebTone(hz);
}

void SpeakerNoSound() { SpeakerSound(0); }
// clang-format on
