/*
 * Sums the firings into two wrapped buffers, a resonant tone and a noise envelope, then gates
 * looped hiss with that envelope, adds two sines, saturates and filters. One seeded generator
 * serves the cylinder gains, the firings and the hiss in that order, so an added draw changes the
 * random values after it. Normalising comes last because the filters shift the peak.
 */
#include "tools/gen/audio/Engines.h"

#include <algorithm>

Samples RenderEngine(const EngineVoice& v) {
  const size_t n = Seconds(v.loopSeconds);
  const int firings = static_cast<int>(std::lround(v.firingHz * v.loopSeconds));
  const float period = float(n) / firings;
  Samples tone(n, 0.0f), burst(n, 0.0f);
  Noise noise(v.seed);
  std::vector<float> cylinderGain(v.cylinders);
  for (float& g : cylinderGain) g = 1.0f + v.imbalance * noise.Next();
  const float longest = std::max({v.lowDecay, v.highDecay}) * 6.0f;
  const size_t pulseLength = std::min(n, Seconds(longest));
  for (int k = 0; k < firings; ++k) {
    const float start = k * period;
    const float gain = cylinderGain[k % v.cylinders] * (1.0f + 0.04f * noise.Next());
    const float phase = 0.3f * noise.Next();
    // Rounding up keeps t from going negative, while t still carries the fraction of a sample, so
    // firings stay evenly spaced when the period is not whole.
    const size_t first = static_cast<size_t>(std::ceil(start));
    for (size_t s = 0; s < pulseLength; ++s) {
      const float t = (first + s - start) / k_SampleRate;
      const size_t i = (first + s) % n;
      tone[i] += gain * (std::exp(-t / v.lowDecay) * std::sin(k_TwoPi * v.lowHz * t) +
                         v.highWeight * std::exp(-t / v.highDecay) * std::sin(k_TwoPi * v.highHz * t + phase));
      burst[i] += gain * std::exp(-t / (v.lowDecay * 0.7f));
    }
  }
  Samples hiss(n);
  for (float& h : hiss) h = noise.Next();
  Biquad::BandPass(v.noiseHz, 0.8f).ProcessLoop(hiss);
  // Half the firing rate closes the loop only for an even number of firings: 112 give 56 cycles.
  const float crankHz = v.firingHz / 2.0f;
  Samples out(n);
  for (size_t i = 0; i < n; ++i) {
    const float t = float(i) / k_SampleRate;
    float x = tone[i] + v.noiseWeight * 3.0f * hiss[i] * burst[i] +
              v.crank * std::sin(k_TwoPi * crankHz * t) +
              v.whine * std::sin(k_TwoPi * v.firingHz * 12.0f * t);
    out[i] = std::tanh(v.drive * x);
  }
  Biquad::LowPass(v.lowPassHz, 0.707f).ProcessLoop(out);
  Biquad::HighPass(30.0f, 0.707f).ProcessLoop(out);
  Normalise(out, 0.85f);
  return out;
}
