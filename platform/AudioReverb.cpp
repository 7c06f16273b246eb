// The listener room on EFX: an EAX reverb effect in one auxiliary slot.
#include "platform/AudioReverb.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The old extension's room presets by number, the same rooms as EFX names them.
const EFXEAXREVERBPROPERTIES k_EnvironmentPresets[] = {
    EFX_REVERB_PRESET_GENERIC,         EFX_REVERB_PRESET_PADDEDCELL,
    EFX_REVERB_PRESET_ROOM,            EFX_REVERB_PRESET_BATHROOM,
    EFX_REVERB_PRESET_LIVINGROOM,      EFX_REVERB_PRESET_STONEROOM,
    EFX_REVERB_PRESET_AUDITORIUM,      EFX_REVERB_PRESET_CONCERTHALL,
    EFX_REVERB_PRESET_CAVE,            EFX_REVERB_PRESET_ARENA,
    EFX_REVERB_PRESET_HANGAR,          EFX_REVERB_PRESET_CARPETEDHALLWAY,
    EFX_REVERB_PRESET_HALLWAY,         EFX_REVERB_PRESET_STONECORRIDOR,
    EFX_REVERB_PRESET_ALLEY,           EFX_REVERB_PRESET_FOREST,
    EFX_REVERB_PRESET_CITY,            EFX_REVERB_PRESET_MOUNTAINS,
    EFX_REVERB_PRESET_QUARRY,          EFX_REVERB_PRESET_PLAIN,
    EFX_REVERB_PRESET_PARKINGLOT,      EFX_REVERB_PRESET_SEWERPIPE,
    EFX_REVERB_PRESET_UNDERWATER,      EFX_REVERB_PRESET_DRUGGED,
    EFX_REVERB_PRESET_DIZZY,           EFX_REVERB_PRESET_PSYCHOTIC,
};
// AudioReverbSet checks an environment number against k_ReverbEnvironmentCount alone before
// indexing this table, so a count that outgrew the table would read past its end.
static_assert(std::size(k_EnvironmentPresets) == k_ReverbEnvironmentCount);

// EFX is an extension, so its functions are looked up at run time. The pointers may be called only
// after FetchProcs has returned true; in a fresh Room all of them are null.
struct EfxProcs {
  LPALGENEFFECTS genEffects;
  LPALDELETEEFFECTS deleteEffects;
  LPALEFFECTI effecti;
  LPALEFFECTF effectf;
  LPALEFFECTFV effectfv;
  LPALGETEFFECTF getEffectf;
  LPALGENAUXILIARYEFFECTSLOTS genSlots;
  LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots;
  LPALAUXILIARYEFFECTSLOTI slori;
};

// The room of one sound context. Made on the first use after the context
// became current, so a new context (tests open several) gets its own.
struct Room {
  // Recorded even when the set-up fails, so a context without a usable reverb is tried once and
  // not again on every call.
  ALCcontext* context = nullptr;
  // Set last, once the procs, the slot and the effect all exist. The public functions test it
  // before they touch any of those.
  bool present = false;
  EfxProcs al{};
  ALuint slot = 0;
  ALuint effect = 0;
  // Kept here because the effect holds only the preset's separate values, not its number. The 0
  // matches the preset CurrentRoom loads first, and changing a single property later leaves it as
  // it is.
  int32_t environment = 0;
};
Room g_Room;

// Fn is deduced from the field passed in, so each pointer gets its own type without a cast at the
// call.
template <typename Fn>
bool Fetch(Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(alGetProcAddress(name));
  return fn != nullptr;
}

// Stops at the first missing name and leaves the fields after it null, so one absent function
// rules out the whole reverb.
bool FetchProcs(EfxProcs& al) {
  return Fetch(al.genEffects, "alGenEffects") && Fetch(al.deleteEffects, "alDeleteEffects") &&
         Fetch(al.effecti, "alEffecti") && Fetch(al.effectf, "alEffectf") &&
         Fetch(al.effectfv, "alEffectfv") && Fetch(al.getEffectf, "alGetEffectf") &&
         Fetch(al.genSlots, "alGenAuxiliaryEffectSlots") &&
         Fetch(al.deleteSlots, "alDeleteAuxiliaryEffectSlots") &&
         Fetch(al.slori, "alAuxiliaryEffectSloti");
}

// Writes every value into the effect object, replacing whatever single properties were set before.
// Nothing is heard until the caller loads the effect into the slot again.
void LoadPreset(const Room& room, const EFXEAXREVERBPROPERTIES& p) {
  const EfxProcs& al = room.al;
  ALuint e = room.effect;
  al.effectf(e, AL_EAXREVERB_DENSITY, p.flDensity);
  al.effectf(e, AL_EAXREVERB_DIFFUSION, p.flDiffusion);
  al.effectf(e, AL_EAXREVERB_GAIN, p.flGain);
  al.effectf(e, AL_EAXREVERB_GAINHF, p.flGainHF);
  al.effectf(e, AL_EAXREVERB_GAINLF, p.flGainLF);
  al.effectf(e, AL_EAXREVERB_DECAY_TIME, p.flDecayTime);
  al.effectf(e, AL_EAXREVERB_DECAY_HFRATIO, p.flDecayHFRatio);
  al.effectf(e, AL_EAXREVERB_DECAY_LFRATIO, p.flDecayLFRatio);
  al.effectf(e, AL_EAXREVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
  al.effectf(e, AL_EAXREVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
  al.effectfv(e, AL_EAXREVERB_REFLECTIONS_PAN, p.flReflectionsPan);
  al.effectf(e, AL_EAXREVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
  al.effectf(e, AL_EAXREVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
  al.effectfv(e, AL_EAXREVERB_LATE_REVERB_PAN, p.flLateReverbPan);
  al.effectf(e, AL_EAXREVERB_ECHO_TIME, p.flEchoTime);
  al.effectf(e, AL_EAXREVERB_ECHO_DEPTH, p.flEchoDepth);
  al.effectf(e, AL_EAXREVERB_MODULATION_TIME, p.flModulationTime);
  al.effectf(e, AL_EAXREVERB_MODULATION_DEPTH, p.flModulationDepth);
  al.effectf(e, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
  al.effectf(e, AL_EAXREVERB_HFREFERENCE, p.flHFReference);
  al.effectf(e, AL_EAXREVERB_LFREFERENCE, p.flLFReference);
  al.effectf(e, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
  al.effecti(e, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
}

// Brings g_Room up to date with the current context: on a new context the
// old names mean nothing, so they are forgotten, not deleted.
Room& CurrentRoom() {
  ALCcontext* context = alcGetCurrentContext();
  // Also the way out when there is no context at all: null equals the initial null, and the empty
  // room has present false.
  if (context == g_Room.context) return g_Room;
  g_Room = Room{};
  g_Room.context = context;
  if (!context) return g_Room;
  ALCdevice* device = alcGetContextsDevice(context);
  if (!device || !alcIsExtensionPresent(device, "ALC_EXT_EFX") || !FetchProcs(g_Room.al))
    return g_Room;
  // OpenAL keeps an error until it is read. Clearing an old one here makes the check below speak
  // only for the three calls in between.
  alGetError();
  g_Room.al.genSlots(1, &g_Room.slot);
  g_Room.al.genEffects(1, &g_Room.effect);
  g_Room.al.effecti(g_Room.effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
  // Either name may have been made before the failure, so each non-zero one is deleted while its
  // context is still current.
  if (alGetError() != AL_NO_ERROR) {
    if (g_Room.effect) g_Room.al.deleteEffects(1, &g_Room.effect);
    if (g_Room.slot) g_Room.al.deleteSlots(1, &g_Room.slot);
    g_Room.slot = g_Room.effect = 0;
    return g_Room;
  }
  g_Room.present = true;
  // Fills the effect but does not attach it to the slot; the first successful AudioReverbSet does
  // that.
  LoadPreset(g_Room, k_EnvironmentPresets[0]);
  return g_Room;
}

// 2000 millibels are a factor of ten in amplitude: 0 gives 1.0, -2000 gives 0.1 and 1000 gives
// about 3.162.
float MillibelsToGain(float mB) { return std::pow(10.0f, mB / 2000.0f); }
float GainToMillibels(float gain) { return 2000.0f * std::log10(gain); }

}  // namespace

bool AudioReverbPresent() { return CurrentRoom().present; }

bool AudioReverbSet(uint32_t property, const void* value, uint32_t size) {
  Room& room = CurrentRoom();
  // All five properties are four bytes wide, so one size test serves both the float and the
  // integer ones.
  if (!room.present || !value || size != 4) return false;
  float f;
  int32_t i;
  // The same four bytes are read both ways and each case uses the one that fits its property.
  // Copying also spares the caller any alignment.
  std::memcpy(&f, value, 4);
  std::memcpy(&i, value, 4);
  const EfxProcs& al = room.al;
  switch (static_cast<ReverbProperty>(property)) {
    case ReverbProperty::Environment:
      // Tested before anything is written, so a refused number leaves both the stored environment
      // and the effect alone.
      if (i < 0 || i >= k_ReverbEnvironmentCount) return false;
      room.environment = i;
      LoadPreset(room, k_EnvironmentPresets[i]);
      break;
    case ReverbProperty::Reflections:
      // Limited twice, first in millibels and then in gain, because the two ranges do not meet
      // exactly: 1000 becomes 3.1623, just above EFX's maximum of 3.16, and an out-of-range value
      // would be rejected by OpenAL.
      al.effectf(room.effect, AL_EAXREVERB_REFLECTIONS_GAIN,
                 std::clamp(MillibelsToGain(static_cast<float>(std::clamp(i, -10000, 1000))),
                            AL_EAXREVERB_MIN_REFLECTIONS_GAIN, AL_EAXREVERB_MAX_REFLECTIONS_GAIN));
      break;
    case ReverbProperty::DecayTime:
      al.effectf(room.effect, AL_EAXREVERB_DECAY_TIME,
                 std::clamp(f, AL_EAXREVERB_MIN_DECAY_TIME, AL_EAXREVERB_MAX_DECAY_TIME));
      break;
    case ReverbProperty::DecayHfRatio:
      al.effectf(room.effect, AL_EAXREVERB_DECAY_HFRATIO,
                 std::clamp(f, AL_EAXREVERB_MIN_DECAY_HFRATIO, AL_EAXREVERB_MAX_DECAY_HFRATIO));
      break;
    case ReverbProperty::AirAbsorptionHf:
      // The lower end needs the second limit too: -100 becomes about 0.8913, which is raised to
      // EFX's minimum of 0.892.
      al.effectf(room.effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF,
                 std::clamp(MillibelsToGain(std::clamp(f, -100.0f, 0.0f)),
                            AL_EAXREVERB_MIN_AIR_ABSORPTION_GAINHF,
                            AL_EAXREVERB_MAX_AIR_ABSORPTION_GAINHF));
      break;
    default:
      // Leaves before the slot is loaded again, so an unknown property has no effect.
      return false;
  }
  // A slot copies its effect when the effect is loaded, so every change is
  // loaded again.
  al.slori(room.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(room.effect));
  return true;
}

// Reads the effect object, not the slot, so it answers with the first preset's values even before
// any property was set. Limits show in the result: a decay time set to 25 reads back as 20.
bool AudioReverbGet(uint32_t property, void* value, uint32_t size) {
  Room& room = CurrentRoom();
  if (!room.present || !value || size != 4) return false;
  const EfxProcs& al = room.al;
  float f = 0.0f;
  int32_t i = 0;
  bool isInt = false;
  switch (static_cast<ReverbProperty>(property)) {
    case ReverbProperty::Environment:
      i = room.environment;
      isInt = true;
      break;
    case ReverbProperty::Reflections:
      al.getEffectf(room.effect, AL_EAXREVERB_REFLECTIONS_GAIN, &f);
      // Rounded, not cut off, since the trip through a float gain can return -1999.9999 for a
      // value set as -2000.
      i = static_cast<int32_t>(std::lround(GainToMillibels(f)));
      isInt = true;
      break;
    case ReverbProperty::DecayTime:
      al.getEffectf(room.effect, AL_EAXREVERB_DECAY_TIME, &f);
      break;
    case ReverbProperty::DecayHfRatio:
      al.getEffectf(room.effect, AL_EAXREVERB_DECAY_HFRATIO, &f);
      break;
    case ReverbProperty::AirAbsorptionHf:
      al.getEffectf(room.effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, &f);
      // Stays a float and unrounded; a value set as -100 reads back as about -99.3 because of the
      // minimum gain.
      f = GainToMillibels(f);
      break;
    default:
      return false;
  }
  if (isInt)
    std::memcpy(value, &i, 4);
  else
    std::memcpy(value, &f, 4);
  return true;
}

AudioReverbSetFn AudioReverbSetter() { return AudioReverbPresent() ? &AudioReverbSet : nullptr; }

void AudioReverbConnectSource(uint32_t source) {
  Room& room = CurrentRoom();
  if (!room.present || source == 0) return;
  // Uses the source's send 0 without a filter. The source is tied to the slot and not to the
  // effect, so later property changes reach it without connecting it again.
  alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(room.slot), 0, AL_FILTER_NULL);
}

void AudioReverbRelease() {
  // Looks at g_Room directly, as CurrentRoom would build a new room on a changed context only to
  // delete it. If another context is current, the old names are just forgotten.
  if (g_Room.present && g_Room.context == alcGetCurrentContext()) {
    g_Room.al.slori(g_Room.slot, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
    // OpenAL refuses to delete a slot that a source still sends to, hence the need to delete the
    // sources first.
    g_Room.al.deleteSlots(1, &g_Room.slot);
    g_Room.al.deleteEffects(1, &g_Room.effect);
  }
  // Forgetting the context as well makes the next use build a new room, even if a later context
  // gets the same address.
  g_Room = Room{};
}
