// The five music loops: a small sequencer of drums, bass, chords and an
// arpeggio. Each loop is a whole number of bars, and every note that rings
// past the end continues at the start, so the loops repeat seamlessly.
#include <algorithm>
#include <array>

#include "tools/gen/Generate.h"
#include "tools/gen/audio/Synth.h"

namespace {
// RenderSong reads steps 0 to 15 of each pattern without checking the length, so all four strings
// need at least 16 characters. A bass character other than '.', 'o' or '5' plays the chord root.
struct Song {
  const char* file;
  float bpm;
  int bars;
  int root;                               // MIDI note of the key's root
  std::array<std::array<int, 3>, 4> chords;  // semitones above the root, one chord per bar, repeating
  const char* kick;                       // 16 steps per bar: 'x' hit
  const char* snare;
  const char* hat;                        // 'x' closed, 'o' open
  const char* bass;                       // 'x' chord root, 'o' its octave, '5' its fifth
  float padLevel, stabLevel, arpLevel;
  float bassCutoff;
  uint32_t seed;
};

constexpr Song k_Songs[] = {
    {"menu", 100, 16, 57, {{{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}},
     "x.........x.....", "....x.......x...", "..x...x...x...xo", "x.....x...x.....", 0.55f, 0.0f, 0.22f, 700,
     1},
    {"1", 128, 24, 52, {{{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}}},
     "x...x...x...x...", "....x.......x...", "..x...x...x...x.", ".xo..xo..xo..xo.", 0.25f, 0.45f, 0.2f,
     900, 2},
    {"2", 140, 24, 50, {{{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}}},
     "x.....x...x.....", "....x.......x..x", "x.xox.x.x.xox.x.", "x..x..x...x.x..5", 0.2f, 0.5f, 0.28f,
     1100, 3},
    {"3", 124, 24, 54, {{{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}},
     "x...x...x...x...", "....x.......x...", "xxoxxxoxxxoxxxox", "x.x.x.x.x.x.x.x.", 0.35f, 0.3f, 0.3f, 800,
     4},
    {"4", 135, 24, 48, {{{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}},
     "x..x..x...x..x..", "....x.......x...", "..x...x...x...x.", "xo.xo.xo.xo.xo.5", 0.3f, 0.4f, 0.35f,
     1300, 5},
};

// Equal temperament around note 69 at 440 Hz; twelve semitones double the frequency, so note 57
// gives 220 Hz.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

class Mixer {
 public:
  explicit Mixer(size_t n) : out_(n) {}
  // Adds a mono voice at sample `start`, wrapping past the loop's end.
  void Add(const Samples& voice, size_t start, float level, float pan) {
    const size_t n = out_.Size();
    for (size_t i = 0; i < voice.size(); ++i) {
      const size_t j = (start + i) % n;
      out_.left[j] += voice[i] * level * (1.0f - pan);
      out_.right[j] += voice[i] * level * pan;
    }
  }
  Stereo& Out() { return out_; }

 private:
  Stereo out_;
};

Samples Kick() {
  Samples s(Seconds(0.35f));
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    // The pitch falls from 156 Hz towards 46 Hz, so the phase is summed sample by sample;
    // multiplying the current frequency by t would give the wrong pitch during the fall.
    phase += (46.0f + 110.0f * std::exp(-t / 0.03f)) / k_SampleRate;
    s[i] = std::exp(-t / 0.12f) * std::sin(k_TwoPi * phase) + 0.3f * std::exp(-t / 0.003f);
  }
  return s;
}

Samples Snare(uint32_t seed) {
  Samples s(Seconds(0.25f));
  Noise noise(seed);
  Biquad band = Biquad::BandPass(1900, 0.7f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    s[i] = std::exp(-t / 0.07f) * band.Process(noise.Next()) * 2.2f +
           0.5f * std::exp(-t / 0.05f) * std::sin(k_TwoPi * 185.0f * t);
  }
  return s;
}

Samples Hat(bool open, uint32_t seed) {
  Samples s(Seconds(open ? 0.3f : 0.06f));
  Noise noise(seed);
  Biquad high = Biquad::HighPass(7000, 0.8f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    s[i] = std::exp(-t / (open ? 0.09f : 0.015f)) * high.Process(noise.Next());
  }
  return s;
}

// A state-variable low-pass whose cutoff may change every sample.
class SweepFilter {
 public:
  // The update order matters: low_ takes the previous band_, and the new low_ then feeds high and
  // band_. Lower damping gives a stronger resonance at the cutoff. The cap at 8 kHz limits f, as
  // this kind of filter becomes unstable when the cutoff gets too high for the sample rate. State
  // carries over between calls, so each note needs its own filter.
  float Process(float x, float cutoffHz, float damping = 0.5f) {
    const float f = 2.0f * std::sin(k_Pi * std::min(cutoffHz, 8000.0f) / k_SampleRate);
    low_ += f * band_;
    const float high = x - low_ - damping * band_;
    band_ += f * high;
    return low_;
  }

 private:
  float low_ = 0, band_ = 0;
};

Samples Bass(float hz, float seconds, float cutoff) {
  // The extra 0.05 s is five release time constants, by which the note has fallen to about 0.7%
  // and can stop without a click.
  Samples s(Seconds(seconds + 0.05f));
  SweepFilter filter;
  float phase = 0, sub = 0;
  const float dt = hz / k_SampleRate;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    phase += dt;
    phase -= std::floor(phase);
    // Half the phase step puts the sine an octave below the saw. It has no jump at the wrap, so it
    // needs no band-limiting.
    sub += dt * 0.5f;
    sub -= std::floor(sub);
    const float env = std::min(1.0f, t / 0.004f) * (t < seconds ? 1.0f : std::exp(-(t - seconds) / 0.01f));
    const float raw = 0.7f * SawBlep(phase, dt) + 0.5f * std::sin(k_TwoPi * sub);
    // The cutoff opens at twice the given value and settles towards 0.4 of it: with 700 it falls
    // from 1400 Hz towards 280 Hz.
    s[i] = env * filter.Process(raw, cutoff * (0.4f + 1.6f * std::exp(-t / 0.08f)), 0.6f);
  }
  return s;
}

// A chord voice of two detuned saws; pads swell slowly, stabs are short.
Samples ChordVoice(float hz, float seconds, bool stab) {
  const float attack = stab ? 0.005f : 0.4f, release = stab ? 0.08f : 0.6f;
  // Four release times let the tail fall to about 2%. For a pad that is 2.4 s, a whole bar at 100
  // bpm, so successive pads overlap and blend.
  Samples s(Seconds(seconds + release * 4));
  SweepFilter filter;
  // Unequal starting phases keep the two saws from lining up at the attack. Their detuning makes
  // them beat slowly, about 1.3 times a second at 220 Hz.
  float a = 0, b = 0.37f;
  const float da = hz * 1.003f / k_SampleRate, db = hz * 0.997f / k_SampleRate;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    a += da;
    a -= std::floor(a);
    b += db;
    b -= std::floor(b);
    float env = std::min(1.0f, t / attack);
    if (t > seconds) env *= std::exp(-(t - seconds) / release);
    if (stab) env *= std::exp(-t / 0.18f);
    const float cutoff = stab ? 900.0f + 2500.0f * std::exp(-t / 0.06f) : 1600.0f;
    s[i] = env * filter.Process(SawBlep(a, da) + SawBlep(b, db), cutoff, 0.7f) * 0.5f;
  }
  return s;
}

Samples Pluck(float hz) {
  Samples s(Seconds(0.3f));
  SweepFilter filter;
  float phase = 0;
  const float dt = hz / k_SampleRate;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / k_SampleRate;
    phase += dt;
    phase -= std::floor(phase);
    // The filter closes faster than the level decays, from 5200 Hz towards 1200 Hz, so the note
    // starts bright and ends dull.
    s[i] = std::exp(-t / 0.09f) * filter.Process(SquareBlep(phase, dt, 0.3f), 1200 + 4000 * std::exp(-t / 0.04f));
  }
  return s;
}

Stereo RenderSong(const Song& song) {
  // A step is a sixteenth note, about 0.117 s at 128 bpm. It stays a fractional double and each
  // position is computed afresh from the step number, so rounding never builds up over the song.
  const double stepSamples = 60.0 / song.bpm / 4.0 * k_SampleRate;
  const size_t total = static_cast<size_t>(std::llround(stepSamples * 16 * song.bars));
  Mixer mix(total);
  // The drums sound the same at every hit, so they are rendered once and mixed in many times.
  // Offset seeds give each noise source its own sequence.
  const Samples kick = Kick(), snare = Snare(song.seed), closedHat = Hat(false, song.seed + 1),
                openHat = Hat(true, song.seed + 2);
  const float stepSeconds = float(stepSamples / k_SampleRate);
  Noise humanise(song.seed + 3);
  for (int bar = 0; bar < song.bars; ++bar) {
    const auto& chord = song.chords[bar % 4];
    // Integer division splits the song into thirds: 24 bars give 8, 8 and 8, while 16 bars give 6,
    // 5 and 5.
    const int section = bar * 3 / song.bars;  // light, full, full with the arpeggio on top
    const float rootNote = float(song.root + chord[0]);
    // Chords: a pad held over the bar, stabs on the off-beats.
    for (int tone : chord) {
      const float hz = MidiHz(float(song.root + 12 + tone));
      // A level of zero skips the random pan draws as well as the voices, so turning a part on or
      // off also moves the pans drawn later.
      if (song.padLevel > 0)
        mix.Add(ChordVoice(hz, stepSeconds * 16, false), size_t(bar * 16 * stepSamples), song.padLevel * 0.35f,
                0.3f + 0.4f * humanise.Unit());
      if (song.stabLevel > 0 && section > 0)
        for (int step : {2, 6, 10, 14})
          mix.Add(ChordVoice(hz, stepSeconds * 1.5f, true), size_t((bar * 16 + step) * stepSamples),
                  song.stabLevel * 0.3f, 0.35f + 0.3f * humanise.Unit());
    }
    for (int step = 0; step < 16; ++step) {
      const size_t at = size_t((bar * 16 + step) * stepSamples);
      const float accent = step % 4 == 0 ? 1.0f : 0.8f;
      if (song.kick[step] == 'x') mix.Add(kick, at, 0.9f, 0.5f);
      // The light section keeps only the backbeats on steps 4 and 12; song 2's extra hit on step
      // 15 waits for the next section.
      if (song.snare[step] == 'x' && (section > 0 || step % 8 == 4)) mix.Add(snare, at, 0.5f, 0.48f);
      if (song.hat[step] == 'x') mix.Add(closedHat, at, 0.18f * accent, 0.62f);
      if (song.hat[step] == 'o') mix.Add(openHat, at, 0.14f, 0.62f);
      const char b = song.bass[step];
      if (b != '.') {
        // Bass notes sit an octave below the chord's first tone. In the menu song's second bar
        // that tone is 57 - 4 = 53, so 'x' plays 41, 'o' 53 and '5' 48.
        const float note = rootNote - 12.0f + (b == 'o' ? 12.0f : b == '5' ? 7.0f : 0.0f);
        mix.Add(Bass(MidiHz(note), stepSeconds * 0.9f, song.bassCutoff), at, 0.55f, 0.5f);
      }
      if (song.arpLevel > 0 && (section == 2 || (section == 1 && step % 2 == 0))) {
        static constexpr int k_Order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        // Adding the bar number starts the figure one place later in each bar, so it does not
        // repeat exactly from bar to bar. Bar 0 opens on the chord's first tone, bar 1 on its
        // second.
        const float note = float(song.root + 24 + chord[k_Order[(step + bar) % 8]]);
        const Samples pluck = Pluck(MidiHz(note));
        mix.Add(pluck, at, song.arpLevel * 0.35f, step % 2 ? 0.3f : 0.7f);
        // A dotted-eighth echo on the other side.
        mix.Add(pluck, at + size_t(3 * stepSamples), song.arpLevel * 0.15f, step % 2 ? 0.7f : 0.3f);
      }
    }
  }
  Stereo& out = mix.Out();
  for (size_t i = 0; i < out.Size(); ++i) {
    // Overlapping voices can sum past full scale; tanh rounds those peaks off before the level is
    // set, instead of leaving them to hard clipping.
    out.left[i] = std::tanh(out.left[i] * 1.2f);
    out.right[i] = std::tanh(out.right[i] * 1.2f);
  }
  Normalise(out, 0.85f);
  // This copies the buffers, because `out` is a reference into `mix`, which ends with the
  // function.
  return out;
}
}  // namespace

bool MakeMusic(const std::string& base) {
  bool ok = true;
  // `&=` does not short-circuit, so a failed save is remembered and the remaining songs are still
  // rendered.
  for (const Song& song : k_Songs) ok &= SaveStereo(base + "/music/" + song.file + ".wav", RenderSong(song));
  return ok;
}
