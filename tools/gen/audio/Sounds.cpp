// The sound effects: engines, tyres, wind and ambience loops, crashes and
// impacts, gear, nitro and checkpoint sounds and the menu sounds. Sounds the
// game places in the world are mono, the others stereo.
#include <algorithm>
#include <cstdio>

#include "tools/gen/audio/Engines.h"
#include "tools/gen/Generate.h"

namespace {
// The player's three layers share the firing rate, so the game's cross-fade
// between them keeps one pitch: a lumpy idle, a full mid range and a hard,
// rasping top end. Pitch 1 is about 3,400 revs.
constexpr EngineVoice k_PlayerLayers[3] = {
    {112, 4, 1.0f, 150, 0.0045f, 420, 0.0015f, 0.35f, 0.18f, 900, 0.22f, 0.30f, 0.00f, 1.6f, 2600, 11},
    {112, 4, 1.0f, 240, 0.0030f, 690, 0.0012f, 0.55f, 0.25f, 1500, 0.10f, 0.15f, 0.01f, 2.2f, 4800, 12},
    {112, 4, 1.0f, 360, 0.0018f, 1150, 0.0009f, 0.75f, 0.40f, 2600, 0.05f, 0.05f, 0.03f, 2.8f, 7500, 13},
};
// Opponents: one loop each for the whole rev range, a four, a six and an
// eight so the field sounds mixed.
constexpr EngineVoice k_OpponentEngines[3] = {
    {112, 4, 1.0f, 210, 0.0032f, 600, 0.0013f, 0.50f, 0.25f, 1300, 0.12f, 0.14f, 0.01f, 2.0f, 4500, 21},
    {114, 6, 1.0f, 260, 0.0028f, 820, 0.0011f, 0.45f, 0.22f, 1700, 0.08f, 0.10f, 0.02f, 1.9f, 5000, 22},
    {112, 8, 1.0f, 180, 0.0036f, 520, 0.0014f, 0.40f, 0.28f, 1100, 0.18f, 0.22f, 0.00f, 2.3f, 4200, 23},
};

// A loop of `seconds` where every periodic part has a whole number of cycles.
Samples Loop(float seconds) { return Samples(Seconds(seconds), 0.0f); }

// Tyre squeal: two wobbling tones over a band of hiss.
Samples Skid(float baseHz, uint32_t seed) {
  Samples s = Loop(2.0f), hiss = Loop(2.0f);
  Noise noise(seed);
  for (float& h : hiss) h = noise.Next();
  Biquad::BandPass(baseHz * 2.2f, 1.2f).ProcessLoop(hiss);
  Samples flutter = Loop(2.0f);
  for (float& f : flutter) f = noise.Next();
  Biquad::LowPass(18.0f, 0.7f).ProcessLoop(flutter);
  Normalise(flutter, 1.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    const float a = std::sin(k_TwoPi * baseHz * t + 3.0f * std::sin(k_TwoPi * 7.0f * t));
    const float b = std::sin(k_TwoPi * baseHz * 1.5f * t + 2.0f * std::sin(k_TwoPi * 11.0f * t + 1.0f));
    const float level = 0.75f + 0.25f * flutter[i];
    s[i] = level * (0.55f * a + 0.3f * b) + 0.6f * hiss[i];
  }
  Normalise(s, 0.8f);
  return s;
}

Samples Wind() {
  Samples s = Loop(4.0f);
  Noise noise(31);
  for (float& v : s) v = noise.Next();
  Samples whistle = s;
  Biquad::BandPass(420.0f, 0.6f).ProcessLoop(s);
  Biquad::BandPass(1300.0f, 6.0f).ProcessLoop(whistle);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    const float gust = 0.7f + 0.2f * std::sin(k_TwoPi * 0.5f * t) + 0.1f * std::sin(k_TwoPi * 1.25f * t + 2.0f);
    s[i] = gust * (s[i] + 0.35f * whistle[i] * gust);
  }
  Normalise(s, 0.8f);
  return s;
}

// A loop of one channel of the city's distant traffic: a low road rumble with
// slow swells as cars pass.
Samples TrafficChannel(uint32_t seed) {
  Samples s = Loop(12.0f);
  Noise noise(seed);
  for (float& v : s) v = noise.Next();
  Biquad::LowPass(260.0f, 0.8f).ProcessLoop(s);
  Biquad::LowPass(400.0f, 0.7f).ProcessLoop(s);
  const float phase = noise.Unit() * k_TwoPi;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    const float swell = 0.55f + 0.25f * std::sin(k_TwoPi * t / 12.0f * 2.0f + phase) +
                        0.2f * std::sin(k_TwoPi * t / 12.0f * 5.0f + 2.0f * phase);
    s[i] *= swell;
  }
  return s;
}

Stereo CityTraffic() {
  EngineVoice drone = k_OpponentEngines[0];
  drone.loopSeconds = 12.0f;
  drone.firingHz = 60.0f;
  drone.lowPassHz = 900.0f;
  const Samples distant = RenderEngine(drone);
  Stereo out(Seconds(12.0f));
  out.left = TrafficChannel(41);
  out.right = TrafficChannel(42);
  Normalise(out, 1.0f);
  for (size_t i = 0; i < out.Size(); ++i) {
    const float t = float(i) / k_SampleRate;
    const float pan = 0.5f + 0.45f * std::sin(k_TwoPi * t / 12.0f);
    const float level = 0.12f * (0.6f + 0.4f * std::sin(k_TwoPi * t / 6.0f));
    out.left[i] += distant[i] * level * (1.0f - pan);
    out.right[i] += distant[i] * level * pan;
  }
  Normalise(out, 0.7f);
  return out;
}

// Adds a decaying metallic ring of inharmonic partials at `at` seconds.
void Clang(Samples& s, float at, float baseHz, float decay, float level, uint32_t seed) {
  static constexpr float k_Ratios[] = {1.0f, 1.59f, 2.14f, 2.76f, 3.41f, 4.07f, 5.2f};
  Noise noise(seed);
  const size_t start = Seconds(at);
  for (float ratio : k_Ratios) {
    const float hz = baseHz * ratio * (1.0f + 0.03f * noise.Next());
    const float d = decay / std::sqrt(ratio);
    const float a = level * (0.5f + 0.5f * noise.Unit()) / ratio;
    for (size_t i = start; i < s.size(); ++i) {
      const float t = float(i - start) / k_SampleRate;
      if (t > d * 7.0f) break;
      s[i] += a * std::exp(-t / d) * std::sin(k_TwoPi * hz * t);
    }
  }
}

// A falling thump: the body of an impact.
void Thump(Samples& s, float at, float fromHz, float toHz, float decay, float level) {
  const size_t start = Seconds(at);
  float phase = 0;
  for (size_t i = start; i < s.size(); ++i) {
    const float t = float(i - start) / k_SampleRate;
    if (t > decay * 8.0f) break;
    const float hz = toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.5f));
    phase += hz / k_SampleRate;
    s[i] += level * std::exp(-t / decay) * std::sin(k_TwoPi * phase);
  }
}

// A burst of filtered noise.
void Burst(Samples& s, float at, float hz, float q, float decay, float level, uint32_t seed) {
  Noise noise(seed);
  Biquad band = Biquad::BandPass(hz, q);
  const size_t start = Seconds(at);
  for (size_t i = start; i < s.size(); ++i) {
    const float t = float(i - start) / k_SampleRate;
    if (t > decay * 8.0f) break;
    s[i] += level * std::exp(-t / decay) * band.Process(noise.Next()) * 3.0f;
  }
}

// Small clicks and rattles of falling debris over `span` seconds.
void Debris(Samples& s, float at, float span, int pieces, float hz, float level, uint32_t seed) {
  Noise noise(seed);
  for (int p = 0; p < pieces; ++p) {
    const float when = at + span * std::pow(noise.Unit(), 1.6f);
    Burst(s, when, hz * (0.6f + 0.8f * noise.Unit()), 3.0f, 0.006f + 0.01f * noise.Unit(),
          level * (1.0f - (when - at) / span * 0.7f), seed + 100 + p);
  }
}

Samples CrashLight() {
  Samples s(Seconds(0.8f), 0.0f);
  Thump(s, 0.0f, 140, 55, 0.06f, 0.9f);
  Burst(s, 0.0f, 900, 0.7f, 0.05f, 0.8f, 51);
  Clang(s, 0.005f, 420, 0.12f, 0.25f, 52);
  Debris(s, 0.03f, 0.4f, 9, 2500, 0.25f, 53);
  Normalise(s, 0.9f);
  FadeEnds(s, 0.001f, 0.05f);
  return s;
}

Samples CrashHeavy() {
  Samples s(Seconds(1.8f), 0.0f);
  Thump(s, 0.0f, 110, 38, 0.12f, 1.0f);
  Burst(s, 0.0f, 600, 0.5f, 0.12f, 0.9f, 61);
  Burst(s, 0.01f, 3000, 0.8f, 0.08f, 0.5f, 62);
  Clang(s, 0.004f, 230, 0.45f, 0.35f, 63);
  Clang(s, 0.09f, 610, 0.25f, 0.18f, 64);
  Debris(s, 0.05f, 1.2f, 22, 3200, 0.3f, 65);
  Normalise(s, 0.95f);
  FadeEnds(s, 0.001f, 0.1f);
  return s;
}

// Impacts on trackside objects: row 0 plastic, 1 wood, 2 metal, 3 glass and
// loose parts; the four columns are variations of each.
Samples Impact(int row, int column) {
  const uint32_t seed = 200 + row * 10 + column;
  const float vary = 1.0f + 0.12f * (column - 1.5f);
  Samples s(Seconds(row == 2 ? 1.4f : 0.9f), 0.0f);
  switch (row) {
    case 0:
      Thump(s, 0, 220 * vary, 110 * vary, 0.03f, 0.8f);
      Burst(s, 0, 1400 * vary, 1.5f, 0.03f, 0.6f, seed);
      Debris(s, 0.02f, 0.3f, 4, 1800 * vary, 0.3f, seed + 1);
      break;
    case 1:
      Thump(s, 0, 170 * vary, 80 * vary, 0.05f, 0.9f);
      Burst(s, 0, 700 * vary, 1.2f, 0.06f, 0.8f, seed);
      Clang(s, 0.002f, 310 * vary, 0.05f, 0.2f, seed + 1);
      Debris(s, 0.03f, 0.45f, 10, 1200 * vary, 0.35f, seed + 2);
      break;
    case 2:
      Thump(s, 0, 130 * vary, 60 * vary, 0.06f, 0.7f);
      Clang(s, 0.0f, 260 * vary, 0.4f, 0.5f, seed);
      Burst(s, 0, 2200 * vary, 1.0f, 0.03f, 0.4f, seed + 1);
      Debris(s, 0.05f, 0.6f, 6, 2600 * vary, 0.2f, seed + 2);
      break;
    default:
      Burst(s, 0, 4200 * vary, 1.5f, 0.04f, 0.6f, seed);
      Clang(s, 0.0f, 1900 * vary, 0.08f, 0.3f, seed + 1);
      Debris(s, 0.01f, 0.6f, 24, 5200 * vary, 0.35f, seed + 2);
      Thump(s, 0, 150, 70, 0.03f, 0.4f);
      break;
  }
  Normalise(s, 0.9f);
  FadeEnds(s, 0.001f, 0.08f);
  return s;
}

Samples Gear() {
  Samples s(Seconds(0.4f), 0.0f);
  Burst(s, 0.0f, 2100, 2.0f, 0.006f, 0.8f, 71);
  Thump(s, 0.0f, 160, 90, 0.02f, 0.6f);
  Burst(s, 0.045f, 1700, 2.0f, 0.008f, 0.7f, 72);
  Clang(s, 0.045f, 900, 0.04f, 0.15f, 73);
  Burst(s, 0.06f, 3800, 0.8f, 0.07f, 0.35f, 74);  // a short blow-off
  Normalise(s, 0.85f);
  FadeEnds(s, 0.001f, 0.05f);
  return s;
}

Samples NitroBlast() {
  Samples s(Seconds(1.4f), 0.0f);
  Noise noise(81);
  Biquad high = Biquad::HighPass(1800, 0.7f), band = Biquad::BandPass(700, 0.8f);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    const float env = std::min(1.0f, t / 0.04f) * std::exp(-t / 0.55f);
    const float hiss = high.Process(noise.Next());
    const float roar = band.Process(noise.Next());
    phase += (55.0f + 35.0f * std::exp(-t / 0.3f)) / k_SampleRate;
    s[i] = env * (0.7f * hiss + 1.2f * roar) + 0.5f * std::exp(-t / 0.25f) * std::sin(k_TwoPi * phase);
  }
  Normalise(s, 0.9f);
  FadeEnds(s, 0.002f, 0.2f);
  return s;
}

// A bell-like tone of a few partials.
void Bell(Stereo& s, float at, float hz, float decay, float level, float pan) {
  static constexpr float k_Partials[][2] = {{1.0f, 1.0f}, {2.0f, 0.5f}, {3.01f, 0.25f}, {4.2f, 0.12f}};
  const size_t start = Seconds(at);
  for (const auto& p : k_Partials)
    for (size_t i = start; i < s.Size(); ++i) {
      const float t = float(i - start) / k_SampleRate;
      const float d = decay / p[0];
      if (t > d * 7.0f) break;
      const float v = level * p[1] * std::min(1.0f, t / 0.002f) * std::exp(-t / d) * std::sin(k_TwoPi * hz * p[0] * t);
      s.left[i] += v * (1.0f - pan);
      s.right[i] += v * pan;
    }
}

// A short synth tone that glides from one pitch to another.
void Blip(Stereo& s, float at, float length, float fromHz, float toHz, float level, float pan, bool square) {
  const size_t start = Seconds(at), count = Seconds(length);
  float phase = 0;
  Biquad soften = Biquad::LowPass(5000, 0.7f);
  for (size_t k = 0; k < count && start + k < s.Size(); ++k) {
    const float t = float(k) / count;
    const float hz = fromHz * std::pow(toHz / fromHz, t);
    const float dt = hz / k_SampleRate;
    phase += dt;
    phase -= std::floor(phase);
    const float wave = square ? SquareBlep(phase, dt) : std::sin(k_TwoPi * phase);
    const float env = std::min(1.0f, k / (0.003f * k_SampleRate)) * (1.0f - t) * (1.0f - t);
    const float v = level * env * soften.Process(wave);
    s.left[start + k] += v * (1.0f - pan);
    s.right[start + k] += v * pan;
  }
}

// A stereo sweep of noise, for whooshes.
void Whoosh(Stereo& s, float at, float length, float fromHz, float toHz, float level, uint32_t seed) {
  Noise noise(seed);
  const size_t start = Seconds(at), count = Seconds(length);
  Biquad left = Biquad::BandPass(fromHz, 1.2f), right = Biquad::BandPass(fromHz, 1.2f);
  for (size_t k = 0; k < count && start + k < s.Size(); ++k) {
    const float t = float(k) / count;
    if (k % 64 == 0) {
      const float hz = fromHz * std::pow(toHz / fromHz, t);
      left = Biquad::BandPass(hz, 1.2f);
      right = Biquad::BandPass(hz * 1.03f, 1.2f);
    }
    const float env = std::sin(k_Pi * t) * std::sin(k_Pi * t);
    s.left[start + k] += level * env * left.Process(noise.Next()) * 2.0f;
    s.right[start + k] += level * env * right.Process(noise.Next()) * 2.0f;
  }
}

Stereo MenuSound(int n) {
  Stereo s(Seconds(n == 9 ? 0.9f : n == 7 || n == 8 ? 0.7f : 0.35f));
  switch (n) {
    case 1:  // confirm: a bright rising pair
      Blip(s, 0.0f, 0.09f, 880, 1175, 0.6f, 0.4f, true);
      Blip(s, 0.07f, 0.18f, 1320, 1760, 0.5f, 0.6f, true);
      break;
    case 2:  // hover: a soft tick
      Blip(s, 0.0f, 0.05f, 2400, 2000, 0.5f, 0.5f, false);
      Blip(s, 0.0f, 0.03f, 1200, 1000, 0.3f, 0.5f, false);
      break;
    case 3:  // list step: a click with a little air
      Blip(s, 0.0f, 0.04f, 1600, 900, 0.5f, 0.45f, true);
      Whoosh(s, 0.0f, 0.12f, 3000, 1500, 0.25f, 93);
      break;
    case 4: {  // key bound, button action: a mechanical latch and a ping
      Samples latch(s.Size(), 0.0f);
      Burst(latch, 0.0f, 1800, 2.0f, 0.008f, 0.8f, 94);
      Thump(latch, 0.0f, 200, 120, 0.02f, 0.5f);
      for (size_t i = 0; i < s.Size(); ++i) {
        s.left[i] += latch[i] * 0.6f;
        s.right[i] += latch[i] * 0.6f;
      }
      Bell(s, 0.02f, 1568, 0.12f, 0.35f, 0.5f);
      break;
    }
    case 5:  // refusal: a low falling buzz, twice
      Blip(s, 0.0f, 0.13f, 220, 180, 0.6f, 0.5f, true);
      Blip(s, 0.15f, 0.18f, 200, 150, 0.6f, 0.5f, true);
      break;
    case 6:  // confirm, second layer: a shimmer
      Bell(s, 0.0f, 2093, 0.15f, 0.3f, 0.3f);
      Bell(s, 0.04f, 2637, 0.15f, 0.3f, 0.7f);
      Whoosh(s, 0.0f, 0.25f, 2500, 6000, 0.2f, 96);
      break;
    case 7:  // a screen has settled: a soft swoosh into a chord
      Whoosh(s, 0.0f, 0.35f, 600, 2400, 0.35f, 97);
      Bell(s, 0.2f, 659, 0.3f, 0.2f, 0.3f);
      Bell(s, 0.2f, 988, 0.3f, 0.2f, 0.7f);
      break;
    case 8:  // off to the race: a long rising sweep
      Whoosh(s, 0.0f, 0.65f, 300, 5000, 0.5f, 98);
      Blip(s, 0.0f, 0.6f, 220, 880, 0.3f, 0.5f, true);
      break;
    case 9:  // the start signal
      Blip(s, 0.0f, 0.85f, 1760, 1760, 0.55f, 0.5f, true);
      Bell(s, 0.0f, 880, 0.4f, 0.4f, 0.5f);
      break;
    default:  // 10: a countdown beep
      Blip(s, 0.0f, 0.3f, 880, 880, 0.55f, 0.5f, true);
      break;
  }
  Normalise(s, 0.8f);
  FadeEnds(s.left, 0.001f, 0.02f);
  FadeEnds(s.right, 0.001f, 0.02f);
  return s;
}

Stereo Checkpoint() {
  Stereo s(Seconds(1.0f));
  Bell(s, 0.0f, 1318.5f, 0.35f, 0.5f, 0.35f);
  Bell(s, 0.09f, 1975.5f, 0.45f, 0.5f, 0.65f);
  Normalise(s, 0.8f);
  FadeEnds(s.left, 0.001f, 0.3f);
  FadeEnds(s.right, 0.001f, 0.3f);
  return s;
}

// Horn signals; the game loads them but has no use for them yet.
Stereo Signal(int n) {
  Stereo s(Seconds(0.5f));
  const float hz = 330.0f + 70.0f * n;
  Blip(s, 0.0f, 0.45f, hz, hz, 0.4f, 0.45f, true);
  Blip(s, 0.0f, 0.45f, hz * 1.26f, hz * 1.26f, 0.35f, 0.55f, true);
  Normalise(s, 0.7f);
  return s;
}

// The race ambience of an industrial estate: mains hum of the halls, a bed
// of distant air, and now and then a far-off clank or a bird.
Stereo Ambience() {
  Stereo s(Seconds(12.0f));
  Noise noise(111);
  Samples bedL = Loop(12.0f), bedR = Loop(12.0f);
  for (size_t i = 0; i < bedL.size(); ++i) {
    bedL[i] = noise.Next();
    bedR[i] = noise.Next();
  }
  Biquad::LowPass(700, 0.6f).ProcessLoop(bedL);
  Biquad::LowPass(700, 0.6f).ProcessLoop(bedR);
  for (size_t i = 0; i < s.Size(); ++i) {
    const float t = float(i) / k_SampleRate;
    const float hum = 0.05f * std::sin(k_TwoPi * 50 * t) + 0.03f * std::sin(k_TwoPi * 100 * t) +
                      0.015f * std::sin(k_TwoPi * 150 * t);
    s.left[i] = 0.5f * bedL[i] + hum;
    s.right[i] = 0.5f * bedR[i] + hum * 0.8f;
  }
  Samples clanks(s.Size(), 0.0f);
  Clang(clanks, 2.1f, 330, 0.3f, 0.25f, 112);
  Clang(clanks, 7.6f, 280, 0.35f, 0.2f, 113);
  for (size_t i = 0; i < s.Size(); ++i) {
    s.left[i] += clanks[i] * 0.7f;
    s.right[i] += clanks[i] * 0.4f;
  }
  for (int chirp = 0; chirp < 3; ++chirp) {
    Blip(s, 4.0f + chirp * 0.12f, 0.08f, 3600, 4400, 0.06f, 0.8f, false);
    Blip(s, 9.5f + chirp * 0.15f, 0.07f, 4000, 3300, 0.05f, 0.2f, false);
  }
  Normalise(s, 0.6f);
  return s;
}

std::string SoundPath(const std::string& base, const std::string& name) { return base + "/sound/" + name + ".wav"; }
}  // namespace

bool MakeSounds(const std::string& base) {
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    ok &= SaveMono(SoundPath(base, "en" + std::to_string(i)), RenderEngine(k_PlayerLayers[i]));
    ok &= SaveMono(SoundPath(base, "en_ot" + std::to_string(i)), RenderEngine(k_OpponentEngines[i]));
    ok &= SaveStereo(SoundPath(base, "signal" + std::to_string(i)), Signal(i));
  }
  ok &= SaveStereo(SoundPath(base, "en_city"), CityTraffic());
  ok &= SaveMono(SoundPath(base, "cr0"), CrashLight());
  ok &= SaveMono(SoundPath(base, "cr1"), CrashHeavy());
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      ok &= SaveMono(SoundPath(base, "crash" + std::to_string(r) + "_" + std::to_string(c)), Impact(r, c));
  ok &= SaveMono(SoundPath(base, "st1"), Skid(1020.0f, 121));
  ok &= SaveMono(SoundPath(base, "st2"), Skid(880.0f, 122));
  ok &= SaveStereo(SoundPath(base, "point"), Checkpoint());
  ok &= SaveMono(SoundPath(base, "gear"), Gear());
  ok &= SaveMono(SoundPath(base, "nitro"), NitroBlast());
  ok &= SaveMono(SoundPath(base, "wind"), Wind());
  ok &= SaveStereo(SoundPath(base, "ambient"), Ambience());
  for (int n = 1; n <= 10; ++n) ok &= SaveStereo(SoundPath(base, "menu" + std::to_string(n)), MenuSound(n));
  return ok;
}
