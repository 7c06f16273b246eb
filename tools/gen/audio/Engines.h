// Engine loops: a train of firing pulses, each a decaying resonance of the
// exhaust plus a burst of combustion noise. The loop holds a whole number of
// firings and of cylinder cycles, so it repeats without a seam, and every
// pulse that runs over the end continues at the start. Pure functions: any
// job's thread.
#pragma once

#include <cstdint>

#include "tools/gen/audio/Synth.h"

struct EngineVoice {
  float firingHz;        // firing rate at pitch 1; firingHz x loopSeconds whole
  int cylinders;         // firings per cylinder cycle, dividing the loop's firings
  float loopSeconds;
  float lowHz, lowDecay;     // main exhaust resonance and its decay (seconds)
  float highHz, highDecay;   // second, brighter resonance
  float highWeight;
  float noiseWeight, noiseHz;  // combustion noise and its band centre
  float imbalance;       // spread of the cylinders' strength (0..1)
  float crank;           // weight of the half-rate crank rumble
  float whine;           // weight of a thin intake whine at 12 x the firing rate
  float drive;           // soft saturation
  float lowPassHz;
  uint32_t seed;
};

Samples RenderEngine(const EngineVoice& voice);
