// Sound synthesis helpers of the generator: oscillators, filters, noise,
// envelopes and the conversion to 16-bit PCM files. No shared state: any
// job's thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int k_SampleRate = 44100;
inline constexpr float k_Pi = 3.14159265f;
inline constexpr float k_TwoPi = 6.2831853f;

using Samples = std::vector<float>;

struct Stereo {
  Samples left, right;
  explicit Stereo(size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
  size_t Size() const { return left.size(); }
};

// Two-pole filter (biquad) of the usual audio cookbook shapes.
class Biquad {
 public:
  static Biquad LowPass(float hz, float q = 0.707f);
  static Biquad HighPass(float hz, float q = 0.707f);
  static Biquad BandPass(float hz, float q);
  float Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  // Filters a loop as if it repeated for ever: a first pass settles the
  // filter on the loop's end, so the loop point has no click.
  void ProcessLoop(Samples& s);
  void Process(Samples& s) {
    for (float& v : s) v = Process(v);
  }

 private:
  Biquad(float b0, float b1, float b2, float a0, float a1, float a2);
  static Biquad Make(float hz, float q, int kind);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int32_t>(state_) * (1.0f / 2147483648.0f);
  }
  float Unit() { return Next() * 0.5f + 0.5f; }

 private:
  uint32_t state_;
};

// Band-limited sawtooth (polyBLEP); phase in 0..1, dt = frequency / rate.
float SawBlep(float phase, float dt);
float SquareBlep(float phase, float dt, float width = 0.5f);

inline size_t Seconds(float s) { return static_cast<size_t>(s * k_SampleRate); }

// Scales the sound so its peak is `peak` (of full scale).
void Normalise(Samples& s, float peak);
void Normalise(Stereo& s, float peak);
// Short fades at both ends of a one-shot sound so it starts and ends silent.
void FadeEnds(Samples& s, float inSeconds, float outSeconds);

bool SaveMono(const std::string& path, const Samples& s);
bool SaveStereo(const std::string& path, const Stereo& s);
