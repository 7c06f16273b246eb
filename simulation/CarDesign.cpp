/*
 * Copies the look of a car between its configuration and its design record, both ways through one
 * field list, so a field added to that list travels in both directions.
 */
#include "simulation/CarDesign.h"

namespace {

// One list of the shared fields serves both directions.
template <typename Design, typename Config, typename Move>
void EachDesignField(Design& design, Config& config, Move move) {
  move(design.iniValue1, config.iniValue1);
  move(design.hood, config.hood);
  move(design.spoiler, config.spoiler);
  move(design.frame, config.frame);
  move(design.bodyKit, config.bodyKit);
  move(design.optics, config.optics);
  move(design.rims, config.rims);
  move(design.sideVinyl, config.sideVinyl);
  move(design.topVinyl, config.topVinyl);
  for (int area = 0; area < k_PaintAreaCount; ++area)
    for (int c = 0; c < 3; ++c) move(design.paint[area][c], config.paint[area][c]);
  move(design.iniValue31, config.iniValue31);
  move(design.iniValue32, config.iniValue32);
}

}  // namespace

CarDesign CarDesignFromConfig(const CarConfig& config) {
  CarDesign design;
  // The list hands over the design field first, so here the first parameter is the target;
  // CopyDesignIntoConfig swaps the parameters' roles, not the list.
  EachDesignField(design, config, [](auto& to, const auto& from) { to = from; });
  return design;
}

void CopyDesignIntoConfig(const CarDesign& design, CarConfig& config) {
  EachDesignField(design, config, [](const auto& from, auto& to) { to = from; });
}
