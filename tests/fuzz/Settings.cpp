// Any bytes as the settings file: every value that indexes a table or picks a
// mode comes out in range, and the flags as 0 or 1.
#include <algorithm>

#include "core/Settings.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + std::min(size, sizeof(SettingsRecord)));
  const SettingsRecord r = SettingsFromFileBytes(k_DefaultSettings, bytes);
  Require(IndexIn(r.resolutionIndex, k_ResolutionCount) && IndexIn(r.reflectionQuality, 3) &&
          IndexIn(r.heavyVehicleSetting, 3) && IndexIn(r.shadowDetail, 4));
  Require(IndexIn(r.soundOn, 2) && IndexIn(r.musicOn, 2) && IndexIn(r.eaxOn, 2) && r.compressTextures == 1);
  Require(r.antiAliasSamples == 0 || r.antiAliasSamples == 4 || r.antiAliasSamples == 8);
  for (int32_t key : r.keyBindings) Require(key >= 1 && key <= 255);
  return 0;
}
