// The world's materials and the textures they name (world/textures/). The
// road layer has its own list; the map layers (main_map, add_map) share one
// and the see-through layers (main_transparency, add_transparency) another,
// because the near layers are drawn with the textures of the main ones.
// Any job's thread; nothing here is shared between jobs.
#pragma once

#include <string>
#include <vector>

#include "tools/datawrite/Ms3dWriter.h"

namespace RoadMat {
enum : int { Asphalt, Junction, Kerb, KerbStone, Paint, Count };
}
namespace MapMat {
enum : int {
  Grass,
  Concrete,
  Gravel,
  Pavement,
  Cladding,
  Brick,
  Roof,
  Container,
  Tank,
  ConcreteWall,
  Metal,
  Door,
  Wood,
  Windows,
  Tarmac,  // the roads as the map layer shows them beyond the road layer's reach
  Count
};
}
namespace SeeMat {
enum : int { Tree, Fence, Weeds, Count };
}

// Container texture: four colour bands, band b covers v from b / 4 to (b + 1) / 4.
constexpr int k_ContainerColours = 4;

std::vector<Ms3dMaterialOut> RoadMaterials();
std::vector<Ms3dMaterialOut> MapMaterials();
std::vector<Ms3dMaterialOut> SeeThroughMaterials();

// Writes every texture the three lists name into the folder; false on a write failure.
bool WriteWorldTextures(const std::string& folder);
