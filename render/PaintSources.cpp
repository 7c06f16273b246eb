/*
 * Names, loads and releases the images a car's paint is made from, and passes a slot from the
 * loader to the main thread through one atomic word. Loading and releasing both walk the records
 * through ForEachSource, so they cover the same set. BeginCarPaintBake loads, waits for the
 * uploads and posts the slot; EndCarPaintBake waits for the word to change and then releases. The
 * records and the word exist once, so one bake must end before the next begins.
 */
#include "render/PaintSources.h"

#include "core/Gl.h"
#include "core/Worker.h"
#include "platform/Platform.h"

Texture g_BodyZoneTextures[k_PaintAreaCount];
Texture g_BodyReflTexture;
Texture g_HoodZoneTextures[k_PaintAreaCount];
Texture g_HoodReflTexture;
Texture g_KitZoneTextures[k_PaintAreaCount];
Texture g_KitReflTexture;
Texture g_DecalTopTexture;
Texture g_DecalSideTexture;

std::atomic<int32_t> g_PaintBakeRequest{0};

namespace {

constexpr uint32_t k_PaintBakeRecheckMs = 1;

bool InRange(int32_t value, int32_t count) { return value >= 0 && value < count; }

// The folder prefix and the part's stem ("car", "kovsh3", "obves1"), or ""
// when the group or the part number is out of range.
std::string PartStem(PaintSource kind, int32_t group, int32_t index) {
  // The group is checked for every kind, while the index matters only for hoods and kits. Group 2
  // with hood 3 gives "base/cars/2/kovsh3".
  if (!InRange(group, k_PaintBodyGroupCount)) return {};
  const std::string folder = "base/cars/" + std::to_string(group) + "/";
  switch (kind) {
    case PaintSource::BodyArea:
    case PaintSource::BodyReflection:
      return folder + "car";
    case PaintSource::HoodArea:
    case PaintSource::HoodReflection:
      return InRange(index, k_PaintHoodCount) ? folder + "kovsh" + std::to_string(index) : std::string();
    case PaintSource::KitArea:
    case PaintSource::KitReflection:
      return InRange(index, k_PaintKitCount) ? folder + "obves" + std::to_string(index) : std::string();
    // Vinyls belong to no body group, so they have no stem; PaintSourceFile builds their names
    // itself.
    case PaintSource::TopVinyl:
    case PaintSource::SideVinyl:
      break;
  }
  return {};
}

// Every source record with its file, in the order the loader reads them.
struct SourceSlot {
  // Points at one of the global records and does not own it.
  Texture* record;
  std::string file;
};

// The visitor is a plain function pointer, so a lambda passed here cannot capture anything; all it
// needs must be in the SourceSlot.
void ForEachSource(int32_t group, int32_t hood, int32_t kit, int32_t topVinyl, int32_t sideVinyl,
                   void (*visit)(const SourceSlot&)) {
  visit({&g_DecalTopTexture, PaintSourceFile(PaintSource::TopVinyl, 0, topVinyl, 0)});
  visit({&g_DecalSideTexture, PaintSourceFile(PaintSource::SideVinyl, 0, sideVinyl, 0)});
  const struct {
    PaintSource area, reflection;
    Texture* zones;
    Texture* refl;
    int32_t index;
  } parts[] = {{PaintSource::BodyArea, PaintSource::BodyReflection, g_BodyZoneTextures, &g_BodyReflTexture, 0},
               {PaintSource::KitArea, PaintSource::KitReflection, g_KitZoneTextures, &g_KitReflTexture, kit},
               {PaintSource::HoodArea, PaintSource::HoodReflection, g_HoodZoneTextures, &g_HoodReflTexture, hood}};
  // Each part gives its reflection mask and then its seven area masks: 3 x 8 records, and 26 with
  // the two vinyls.
  for (const auto& part : parts) {
    visit({part.refl, PaintSourceFile(part.reflection, group, part.index, 0)});
    for (int32_t z = 0; z < k_PaintAreaCount; ++z)
      visit({&part.zones[z], PaintSourceFile(part.area, group, part.index, z)});
  }
}

}  // namespace

std::string PaintSourceFile(PaintSource kind, int32_t group, int32_t index, int32_t zone) {
  switch (kind) {
    case PaintSource::TopVinyl:
    case PaintSource::SideVinyl:
      if (!InRange(index, k_PaintVinylCount)) return {};
      // Number 0 is one file shared by both kinds; from 1 on they differ, so number 5 is t5.tga
      // for the top and b5.tga for the side.
      if (index == 0) return "base/cars/decals/0.tga";
      return std::string("base/cars/decals/") + (kind == PaintSource::TopVinyl ? "t" : "b") +
             std::to_string(index) + ".tga";
    case PaintSource::BodyArea:
    case PaintSource::HoodArea:
    case PaintSource::KitArea: {
      const std::string stem = PartStem(kind, group, index);
      if (stem.empty() || !InRange(zone, k_PaintAreaCount)) return {};
      // Group 1, kit 2, zone 4 gives "base/cars/1/obves2_paint_zone4.tga".
      return stem + "_paint_zone" + std::to_string(zone) + ".tga";
    }
    case PaintSource::BodyReflection:
    case PaintSource::HoodReflection:
    case PaintSource::KitReflection: {
      const std::string stem = PartStem(kind, group, index);
      return stem.empty() ? std::string() : stem + "_refl.tga";
    }
  }
  return {};
}

void LoadPaintSourceTextures(int32_t bodyGroup, int32_t hood, int32_t bodyKit, int32_t topVinyl,
                             int32_t sideVinyl) {
  ForEachSource(bodyGroup, hood, bodyKit, topVinyl, sideVinyl, [](const SourceSlot& source) {
    // Released even when no file follows, or the image of an earlier design would be painted onto
    // this one. Kit 4, for example, has no files, so its eight records end up empty.
    source.record->Release();
    if (!source.file.empty()) source.record->LoadFromTga(source.file.c_str(), 0);
  });
}

void ReleasePaintSourceTextures() {
  // The zeros only produce file names that go unused here; the records visited do not depend on
  // them.
  ForEachSource(0, 0, 0, 0, 0, [](const SourceSlot& source) { source.record->Release(); });
}

void BeginCarPaintBake(int32_t slot, int32_t bodyGroup, int32_t hood, int32_t bodyKit, int32_t topVinyl,
                       int32_t sideVinyl) {
  LoadPaintSourceTextures(bodyGroup, hood, bodyKit, topVinyl, sideVinyl);
  // The uploads must be complete before the main context samples them.
  glFinish();
  // Must come last: from this store on the main thread may read the records, so the loader must
  // not touch them until the wait is over.
  PostPaintBake(slot);
}

// Takes the slot given to BeginCarPaintBake. With another one the wait would end at once: after
// slot 2 the word is 102, and a wait for slot 1 looks for 101, so the sources would be released
// while still in use.
void EndCarPaintBake(int32_t slot) {
  WaitForPostedPaintBake(slot);
  glFinish();
  ReleasePaintSourceTextures();
  glFinish();
}

void PostPaintBake(int32_t slot) {
  // The release order makes the filled records visible to a thread that reads the word with
  // acquire.
  g_PaintBakeRequest.store(k_PaintBakeFirstSlot + slot, std::memory_order_release);
}

void WaitForPostedPaintBake(int32_t slot) {
  // Only this exact value keeps the loop waiting, so any other value, not just 0, ends it.
  const int32_t request = k_PaintBakeFirstSlot + slot;
  // The bake takes the main thread a loading-screen frame and hundreds of
  // milliseconds of the rasteriser's threads: a waiter spinning through
  // yields would take a core from them, so it looks again every millisecond.
  while (g_PaintBakeRequest.load(std::memory_order_acquire) == request &&
         !g_MainLoopDone.load(std::memory_order_acquire))
    PlatformSleep(k_PaintBakeRecheckMs);
}
