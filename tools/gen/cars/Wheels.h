// The rims with their tyres (eleven designs), the wheel support (hub carrier
// and brake calliper) and the brake disc, all modelled as the wheel on the
// car's +z side centred on its hub, axle along z, outer face toward +z.
// Any job's thread; nothing here is shared between jobs.
#pragma once

#include <string>

#include "tools/datawrite/Ms3dWriter.h"

inline constexpr int k_WheelCount = 11;

inline constexpr char k_TyreTexture[] = "tyre.tga";
inline constexpr char k_TyreNormalMap[] = "tyre_normal.tga";
inline constexpr char k_RimTexture[] = "rims.tga";  // one strip of finish per design
inline constexpr char k_WheelFlatNormalMap[] = "flat_normal.tga";
inline constexpr char k_SupportTexture[] = "support.tga";
inline constexpr char k_DiscTexture[] = "brake_disk.tga";
inline constexpr char k_DiscNormalMap[] = "brake_disk_normal.tga";
inline constexpr int k_RimFinishes = 8;  // strips of rims.tga, from the bottom

Ms3dModelOut BuildWheel(int design);
Ms3dModelOut BuildWheelSupport();
Ms3dModelOut BuildBrakeDisc();
