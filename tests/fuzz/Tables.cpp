// Any bytes as "optica.ini" and as "cars.ini": every light point is finite,
// and every catalogue car is its own model with every value in range.
#include <cstring>

#include <algorithm>

#include "core/DataTables.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OpticsTable optics;
  std::memset(optics, 0, sizeof optics);
  DecodeOpticsTable(std::vector<uint8_t>(data, data + std::min(size, k_OpticsFileBytes)), optics);
  for (const auto& family : optics)
    for (const auto& variant : family)
      for (const auto& point : variant)
        for (float c : point) Require(std::isfinite(c));

  static CarConfig catalogue[k_CarModelCount];
  DecodeCarsTable(std::vector<uint8_t>(data, data + std::min(size, k_CarsFileBytes)), catalogue);
  for (int n = 0; n < k_CarModelCount; ++n) {
    Require(catalogue[n].carModel == n);
    RequireCarInRange(catalogue[n]);
  }
  return 0;
}
