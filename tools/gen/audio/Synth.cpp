/*
 * Supplies the shared signal tools: filter design, band-limited waveforms, level and fade helpers,
 * and the saving of float buffers as 16-bit WAV. The filter factories go through Make, which
 * designs raw coefficients and hands them to the constructor to be scaled. Buffers stay in
 * floating point until saving, where anything beyond full scale is clipped, so callers normalise
 * first.
 */
#include "tools/gen/audio/Synth.h"

#include <algorithm>

#include "tools/datawrite/WavWriter.h"

namespace {
struct Coefficients {
  float b0, b1, b2, a0, a1, a2;
};
// Kind 0 is low-pass, 1 high-pass and anything else a band-pass with unity gain at its centre. All
// share the same denominator.
Coefficients Cookbook(float hz, float q, int kind) {
  const float w = k_TwoPi * hz / k_SampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  switch (kind) {
    case 0: return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    case 1: return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    default: return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
  }
}

int16_t ToPcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
}  // namespace

// Dividing by a0 makes the leading feedback coefficient one, so it need not be stored.
Biquad::Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::Make(float hz, float q, int kind) {
  const Coefficients k = Cookbook(hz, q, kind);
  return Biquad(k.b0, k.b1, k.b2, k.a0, k.a1, k.a2);
}
Biquad Biquad::LowPass(float hz, float q) { return Make(hz, q, 0); }
Biquad Biquad::HighPass(float hz, float q) { return Make(hz, q, 1); }
Biquad Biquad::BandPass(float hz, float q) { return Make(hz, q, 2); }

// The first pass works on copies and only warms up the filter state. The second then starts as if
// the loop had just played, which hides the seam.
void Biquad::ProcessLoop(Samples& s) {
  for (float v : s) Process(v);
  Process(s);
}

// Expects phase in [0, 1) and dt in cycles per sample, below 0.5 so that the two corrections
// cannot overlap. They bend the samples beside the wrap so both sides meet at zero: at phase 0, -1
// becomes 0.
float SawBlep(float phase, float dt) {
  float v = 2.0f * phase - 1.0f;
  if (phase < dt) {
    const float t = phase / dt;
    v -= t + t - t * t - 1.0f;
  } else if (phase > 1.0f - dt) {
    const float t = (phase - 1.0f) / dt;
    v -= t * t + t + t + 1.0f;
  }
  return v;
}

float SquareBlep(float phase, float dt, float width) {
  float shifted = phase + (1.0f - width);
  shifted -= std::floor(shifted);
  return (SawBlep(phase, dt) - SawBlep(shifted, dt)) * 0.5f;
}

void Normalise(Samples& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : s) v *= peak / m;
}

// Both channels share one gain, which preserves the stereo balance. Silence is left alone,
// avoiding a division by zero.
void Normalise(Stereo& s, float peak) {
  float m = 0;
  for (size_t i = 0; i < s.Size(); ++i) m = std::max({m, std::fabs(s.left[i]), std::fabs(s.right[i])});
  if (m > 0)
    for (size_t i = 0; i < s.Size(); ++i) {
      s.left[i] *= peak / m;
      s.right[i] *= peak / m;
    }
}

// The first and last samples become exactly zero. Fades longer than the buffer are shortened to
// fit, and a zero length skips its loop and the division.
void FadeEnds(Samples& s, float inSeconds, float outSeconds) {
  const size_t in = std::min(Seconds(inSeconds), s.size()), out = std::min(Seconds(outSeconds), s.size());
  for (size_t i = 0; i < in; ++i) s[i] *= float(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / out;
}

bool SaveMono(const std::string& path, const Samples& s) {
  std::vector<int16_t> pcm(s.size());
  std::transform(s.begin(), s.end(), pcm.begin(), ToPcm);
  return WriteWav(path, pcm, 1, k_SampleRate);
}

bool SaveStereo(const std::string& path, const Stereo& s) {
  std::vector<int16_t> pcm(s.Size() * 2);
  for (size_t i = 0; i < s.Size(); ++i) {
    pcm[2 * i] = ToPcm(s.left[i]);
    pcm[2 * i + 1] = ToPcm(s.right[i]);
  }
  return WriteWav(path, pcm, 2, k_SampleRate);
}
