// The source images a car's paint is composed from and the hand-over of one
// composition between the car loader and the main thread.
//
// The worker's car loader, inside a loading job with the loader context
// current, reads the 26 sources into the shared Texture records, posts the
// slot in g_PaintBakeRequest and waits; the main thread's front-end frame
// composes the slot (BakeCarPaint, render/PaintCompositor.h) and clears the
// word; the loader then releases the sources. The records are written by the
// loader only while the word is 0 and read by the main thread only while it
// holds 100 + slot, so the word's release and acquire order every access.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "core/CarConfig.h"
#include "core/Texture.h"

// The files a paint source comes from.
enum class PaintSource : int32_t {
  BodyArea,        // area mask `zone` of the body of `group`
  BodyReflection,  // the body's reflection mask
  HoodArea,        // area mask `zone` of hood `index`
  HoodReflection,
  KitArea,  // area mask `zone` of body kit `index`
  KitReflection,
  TopVinyl,   // vinyl `index`, 0 being the plain one
  SideVinyl,
};

inline constexpr int32_t k_PaintBodyGroupCount = k_BodyFamilyCount;
inline constexpr int32_t k_PaintHoodCount = 6;
inline constexpr int32_t k_PaintKitCount = 4;  // kits 4 and 5 have no paint sources
inline constexpr int32_t k_PaintVinylCount = 121;
inline constexpr int32_t k_PaintSourceCount = 3 * (k_PaintAreaCount + 1) + 2;

// Pure, any thread: the file of a source, or "" when a value it uses lies
// outside its range (group 0..5, hood 0..5, kit 0..3, zone 0..6, vinyl
// 0..120). Values a kind does not use are ignored.
std::string PaintSourceFile(PaintSource kind, int32_t group, int32_t index, int32_t zone);

// The sources of the composition under way. A record left at
// Texture::k_NoTexture (no file, or one that could not be read) leaves its
// layer out of the composition.
extern Texture g_BodyZoneTextures[k_PaintAreaCount];
extern Texture g_BodyReflTexture;
extern Texture g_HoodZoneTextures[k_PaintAreaCount];
extern Texture g_HoodReflTexture;
extern Texture g_KitZoneTextures[k_PaintAreaCount];
extern Texture g_KitReflTexture;
extern Texture g_DecalTopTexture;
extern Texture g_DecalSideTexture;

// 0 when idle; 100 + slot while that slot's sources wait for the main thread.
inline constexpr int32_t k_PaintBakeFirstSlot = 100;
extern std::atomic<int32_t> g_PaintBakeRequest;

// Worker thread, loader context current, the two halves of one slot's
// paint: BeginCarPaintBake reads the sources of the design and hands the
// slot's composition to the main thread; EndCarPaintBake waits for it and
// releases the sources again. Between the two the loader may do other work
// that neither touches the sources nor g_CarLoadWork, which the bake reads.
// The wait ends without a composition once the main loop ends.
void BeginCarPaintBake(int32_t slot, int32_t bodyGroup, int32_t hood, int32_t bodyKit, int32_t topVinyl,
                       int32_t sideVinyl);
void EndCarPaintBake(int32_t slot);
// The two halves around the hand-over, for a thread whose context is current:
// reads every source of the design (a record without a file, or whose file
// cannot be read, holds none), and releases them all.
void LoadPaintSourceTextures(int32_t bodyGroup, int32_t hood, int32_t bodyKit, int32_t topVinyl, int32_t sideVinyl);
void ReleasePaintSourceTextures();
// The hand-over alone, without GL, on any thread but the main one: posts
// 100 + slot, and sleeps until the main thread has changed the word or the
// main loop has ended (g_MainLoopDone).
void PostPaintBake(int32_t slot);
void WaitForPostedPaintBake(int32_t slot);
