#include "platform/sdl/sdl_speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdlib>

namespace {

constexpr int SampleRate = 44100;
constexpr uint16_t BufferSamples = 512;
constexpr int16_t Amplitude = 3000;
constexpr uint64_t CloseAfterSilenceMs = 3000;
constexpr int ChangeQueueSize = 256;

// Set the tone to hz from sample `at` of the stream on.
struct ToneChange {
  int64_t at;
  uint16_t hz;
};

struct SpeakerState {
  bool unavailable = false;   // no audio: stay silent, do not try again
  bool subsystem = false;
  SDL_AudioDeviceID device = 0;
  int rate = SampleRate;
  uint64_t counter_frequency = 1;
  // Shared with the audio callback, under the device lock.
  ToneChange changes[ChangeQueueSize];
  int change_head = 0, change_count = 0;
  // The stream's clock: sample anchor_sample is due at performance counter
  // anchor_counter, one buffer after the moment it stands for.
  int64_t anchor_sample = 0;
  uint64_t anchor_counter = 0;
  int64_t last_scheduled = 0;
  int64_t rendered = 0;
  uint16_t hz = 0;
  uint32_t phase = 0;   // 0 .. rate - 1 over one period
  // Main thread only.
  uint16_t requested_hz = 0;
  uint64_t silent_since_ms = 0;
};

SpeakerState Speaker;

// The sample the stream's clock gives the performance counter `counter`.
int64_t SampleAt(uint64_t counter) {
  int64_t elapsed = static_cast<int64_t>(counter - Speaker.anchor_counter);
  int64_t frequency = static_cast<int64_t>(Speaker.counter_frequency);
  // Whole seconds and the rest apart, so that no product overflows.
  return Speaker.anchor_sample + elapsed / frequency * Speaker.rate +
         elapsed % frequency * Speaker.rate / frequency;
}

void Callback(void*, Uint8* stream, int length) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  int samples = length / static_cast<int>(sizeof(int16_t));
  int64_t start = Speaker.rendered;
  for (int i = 0; i < samples; ++i) {
    while (Speaker.change_count > 0 && Speaker.changes[Speaker.change_head].at <= start + i) {
      Speaker.hz = Speaker.changes[Speaker.change_head].hz;
      Speaker.change_head = (Speaker.change_head + 1) % ChangeQueueSize;
      --Speaker.change_count;
    }
    if (Speaker.hz == 0) {
      out[i] = 0;
      continue;
    }
    Speaker.phase += Speaker.hz;
    while (Speaker.phase >= static_cast<uint32_t>(Speaker.rate)) Speaker.phase -= Speaker.rate;
    out[i] = Speaker.phase < static_cast<uint32_t>(Speaker.rate) / 2 ? Amplitude : -Amplitude;
  }
  Speaker.rendered = start + samples;
  // A change asked for now should land in the next buffer. The clock keeps
  // its anchor through the jitter of the callbacks, which would otherwise
  // stretch or cut the tones, and is set again only when the stream has
  // drifted more than a buffer away from it.
  uint64_t now = SDL_GetPerformanceCounter();
  int64_t due = SampleAt(now);
  if (due + samples < Speaker.rendered || due > Speaker.rendered + samples) {
    Speaker.anchor_sample = Speaker.rendered;
    Speaker.anchor_counter = now;
  }
}

// The ALSA library reports a missing sound card on standard error; SDL's
// ALSA driver uses the same library, and a machine without sound is silent
// here without a word.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool OpenDevice() {
  if (Speaker.unavailable) return false;
  if (Speaker.device != 0) return true;
  if (!Speaker.subsystem) {
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Speaker.unavailable = true;
      return false;
    }
    Speaker.subsystem = true;
    // The audio thread must stop before the program's end takes its state.
    std::atexit(SpeakerClose);
  }
  SDL_AudioSpec want = {};
  want.freq = SampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = BufferSamples;
  want.callback = Callback;
  SDL_AudioSpec have;
  SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Speaker.unavailable = true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Speaker.subsystem = false;
    return false;
  }
  Speaker.rate = have.freq > 0 ? have.freq : SampleRate;
  Speaker.counter_frequency = SDL_GetPerformanceFrequency();
  Speaker.change_head = Speaker.change_count = 0;
  Speaker.rendered = Speaker.last_scheduled = 0;
  Speaker.anchor_sample = have.samples;
  Speaker.anchor_counter = SDL_GetPerformanceCounter();
  Speaker.hz = 0;
  Speaker.phase = 0;
  Speaker.device = device;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void Schedule(uint16_t hz) {
  SDL_LockAudioDevice(Speaker.device);
  int64_t at = SampleAt(SDL_GetPerformanceCounter());
  if (at < Speaker.last_scheduled) at = Speaker.last_scheduled;
  Speaker.last_scheduled = at;
  if (Speaker.change_count == ChangeQueueSize) {
    // Full: the newest change gives way, so the last request still wins.
    int newest = (Speaker.change_head + ChangeQueueSize - 1) % ChangeQueueSize;
    Speaker.changes[newest].hz = hz;
  } else {
    Speaker.changes[(Speaker.change_head + Speaker.change_count) % ChangeQueueSize] = {at, hz};
    ++Speaker.change_count;
  }
  SDL_UnlockAudioDevice(Speaker.device);
}

}   // namespace

void SpeakerSound(uint16_t hz) {
  if (hz == 0) {
    SpeakerNoSound();
    return;
  }
  if (hz == Speaker.requested_hz || !OpenDevice()) return;
  Speaker.requested_hz = hz;
  Schedule(hz);
}

void SpeakerNoSound() {
  if (Speaker.requested_hz == 0) return;
  Speaker.requested_hz = 0;
  Speaker.silent_since_ms = SDL_GetTicks64();
  if (Speaker.device != 0) Schedule(0);
}

void SpeakerIdle(uint64_t now_ms) {
  if (now_ms >= SpeakerNextDueMs()) {
    SDL_CloseAudioDevice(Speaker.device);
    Speaker.device = 0;
  }
}

uint64_t SpeakerNextDueMs() {
  if (Speaker.device == 0 || Speaker.requested_hz != 0) return UINT64_MAX;
  return Speaker.silent_since_ms + CloseAfterSilenceMs;
}

void SpeakerClose() {
  if (Speaker.device != 0) SDL_CloseAudioDevice(Speaker.device);
  Speaker.device = 0;
  if (Speaker.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Speaker.subsystem = false;
  Speaker.requested_hz = 0;
}
