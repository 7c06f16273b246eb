// The listener room of the environmental audio extension the game was made
// for, rebuilt on OpenAL Soft's EFX reverb. One reverb sits in one auxiliary
// effect slot, and every source of the game sends to it; the game sets the
// room through the old extension's listener property numbers and units.
//
// Threads: the first call on a sound context (the start-up's first sound load)
// and AudioReverbSet/AudioReverbRelease belong to the main thread before the
// worker starts or after it has ended; AudioReverbConnectSource may then also
// run on the worker (the music load).
#pragma once

#include <cstdint>

// The listener properties the game sets, numbered as the old extension numbers
// them, with the value each one takes.
enum class ReverbProperty : uint32_t {
  DecayTime = 5,         // float, seconds 0.1..20
  DecayHfRatio = 6,      // float, 0.1..2
  Reflections = 7,       // int32, millibels -10000..1000
  Environment = 11,      // int32, room preset 0..25
  AirAbsorptionHf = 14,  // float, millibels per metre -100..0
};

// The number of room presets the environment property accepts.
inline constexpr int k_ReverbEnvironmentCount = 26;

// True when the current sound context's device has EFX and its reverb could
// be set up; false with no context.
bool AudioReverbPresent();

// Sets one listener property (value points at size bytes of the property's
// type). False, changing nothing, when the reverb is absent, the property is
// unknown, the size is not 4 or an environment lies outside 0..25. Values
// outside a property's range are clamped. Setting the environment loads the
// whole preset, so the other properties are set after it.
bool AudioReverbSet(uint32_t property, const void* value, uint32_t size);

// Reads one listener property back from the reverb, in the units of
// AudioReverbSet. False when absent, unknown or of the wrong size.
bool AudioReverbGet(uint32_t property, void* value, uint32_t size);

// The property setter the start-up keeps, in place of the old extension's
// procedure lookup: null when the reverb is absent.
using AudioReverbSetFn = bool (*)(uint32_t property, const void* value, uint32_t size);
AudioReverbSetFn AudioReverbSetter();

// Sends a new source to the room (no effect without EFX). The slot holds no
// effect until the first property is set, so sources are dry until then.
void AudioReverbConnectSource(uint32_t source);

// Deletes the slot and the reverb; call after every source is deleted and
// before the sound context is destroyed.
void AudioReverbRelease();
