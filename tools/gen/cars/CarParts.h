// The models of one car family, each built from the family's profile and body
// lattice: body, glass, driver, body kits, spoilers, frames, hoods and optics.
// Every material names a texture and a normal map in the family's folder
// (the file names below), since the game draws all of them bump-mapped.
// Any job's thread; nothing here is shared between jobs.
#pragma once

#include "tools/gen/cars/CarShape.h"

// Files per part on disk; the shop offers fewer (core/CarConfig.h).
inline constexpr int k_BodyKitFiles = 6;
inline constexpr int k_SpoilerFiles = 9;  // 0: none
inline constexpr int k_FrameFiles = 4;    // 0: none
inline constexpr int k_HoodFiles = 6;
inline constexpr int k_OpticsFiles = 10;

// Texture files the models name, in the family folder.
inline constexpr char k_BodyTexture[] = "car.tga";
inline constexpr char k_BodyNormalMap[] = "car_normal.tga";
inline constexpr char k_FlatNormalMap[] = "flat_normal.tga";
inline constexpr char k_GlassTexture[] = "glass.tga";
inline constexpr char k_KitTexture[] = "obves.tga";
inline constexpr char k_SpoilerTexture[] = "krilo.tga";
inline constexpr char k_SpoilerNormalMap[] = "krilo_normal.tga";
inline constexpr char k_FrameTexture[] = "rama.tga";
inline constexpr char k_OpticsTexture[] = "optika.tga";
inline constexpr char k_OpticsNormalMap[] = "optika_normal.tga";
inline constexpr char k_OpticsGlassTexture[] = "glass_optika.tga";
inline constexpr char k_DriverTexture[] = "pilot.tga";
// Hood h is drawn with "kovsh{h}.tga" over its paint (vents, scoops, carbon).
std::string HoodTextureName(int hood);

Ms3dModelOut BuildCarBody(const CarProfile& profile, const BodyLattice& lattice);
Ms3dModelOut BuildCarGlass(const CarProfile& profile, const BodyLattice& lattice);
Ms3dModelOut BuildHood(const CarProfile& profile, const BodyLattice& lattice, int hood);
Ms3dModelOut BuildBodyKit(const CarProfile& profile, int kit);
Ms3dModelOut BuildSpoiler(const CarProfile& profile, int spoiler);  // 0: the empty model
Ms3dModelOut BuildFrame(const CarProfile& profile, int frame);      // 0: the empty model
Ms3dModelOut BuildDriver(const CarProfile& profile);
// The lamps sit on the body's surface, found by casting rays at it.
Ms3dModelOut BuildOptics(const CarProfile& profile, const Ms3dModelOut& body, int optics);
Ms3dModelOut BuildOpticsGlass(const CarProfile& profile, const Ms3dModelOut& body, int optics);

// Where the driver sits: hip point of the seat on the -z side.
GenVec DriverSeat(const CarProfile& profile);
