// The settings file's values brought into range: the file is outside input
// and later code uses the values unchecked.
#include <algorithm>
#include <cstring>

#include "core/Settings.h"

namespace {

// Both ends are allowed values. A value outside them is replaced, not clamped: a resolution index
// of 12 becomes the default 0, not 9.
int32_t InRangeOr(int32_t value, int32_t lowest, int32_t highest, int32_t fallback) {
  return (value >= lowest && value <= highest) ? value : fallback;
}

int32_t Flag(int32_t value) { return value != 0 ? 1 : 0; }

}  // namespace

SettingsRecord SettingsFromFileBytes(const SettingsRecord& current, const std::vector<uint8_t>& bytes) {
  SettingsRecord r = current;
  // Dividing and multiplying by 4 drops a partly stored value: 10 bytes copy 8, and 100 bytes copy
  // the record's 96. The checks below then also cover values kept from current.
  if (!bytes.empty()) std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r) / 4 * 4);
  const SettingsRecord& d = k_DefaultSettings;
  r.resolutionIndex = InRangeOr(r.resolutionIndex, 0, k_ResolutionCount - 1, d.resolutionIndex);
  r.reflectionQuality = InRangeOr(r.reflectionQuality, 0, 2, d.reflectionQuality);
  r.soundOn = Flag(r.soundOn);
  r.musicOn = Flag(r.musicOn);
  r.eaxOn = Flag(r.eaxOn);
  r.heavyVehicleSetting = InRangeOr(r.heavyVehicleSetting, 0, 2, d.heavyVehicleSetting);
  r.compressTextures = 1;  // whatever the file holds
  r.shadowDetail = InRangeOr(r.shadowDetail, 0, 3, d.shadowDetail);
  // A range test would let 2 or 6 through, so the three counts are compared one by one.
  const bool knownSamples = r.antiAliasSamples == 0 || r.antiAliasSamples == 4 || r.antiAliasSamples == 8;
  if (!knownSamples) r.antiAliasSamples = d.antiAliasSamples;
  for (int i = 0; i < k_ControlCount; ++i) r.keyBindings[i] = InRangeOr(r.keyBindings[i], 1, 255, d.keyBindings[i]);
  return r;
}
