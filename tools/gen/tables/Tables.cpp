// The binary tables: settings and career defaults, the catalogue designs,
// the lamp points and the three particle effects.
#include <array>

#include "core/CarConfig.h"
#include "core/CareerRecord.h"
#include "core/Settings.h"
#include "tools/datawrite/Bytes.h"
#include "tools/datawrite/EffectWriter.h"
#include "tools/gen/Generate.h"
#include "tools/gen/cars/CarTables.h"

namespace {
// The raw bytes of a record, as the game's files hold them (the build machine
// is little-endian, like the files).
template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

// One catalogue design: part indices, vinyls and the seven paint colours
// (body, hood, front bumper, rear bumper, side skirts, roof, trunk roof).
struct CarDesign {
  int32_t hood, spoiler, bodyKit, optics, rims, frame, sideVinyl, topVinyl;
  std::array<float, 3> main, accent;  // accent paints the hood, roof and trunk roof
};

// Three variants of each of the six bodies: a plain car, a sporty one and a
// turbo with the full kit.
constexpr std::array<CarDesign, k_CarModelCount> k_CatalogueDesigns{{
    {0, 0, 0, 0, 0, 0, 0, 0, {0.80f, 0.10f, 0.08f}, {0.80f, 0.10f, 0.08f}},
    {0, 1, 0, 0, 1, 0, 0, 0, {0.95f, 0.95f, 0.92f}, {0.95f, 0.95f, 0.92f}},
    {1, 0, 0, 1, 2, 0, 0, 0, {0.10f, 0.22f, 0.55f}, {0.10f, 0.22f, 0.55f}},
    {0, 2, 1, 0, 3, 1, 0, 0, {0.95f, 0.70f, 0.05f}, {0.10f, 0.10f, 0.10f}},
    {1, 1, 0, 1, 4, 0, 3, 0, {0.15f, 0.55f, 0.25f}, {0.15f, 0.55f, 0.25f}},
    {2, 3, 1, 2, 5, 1, 0, 5, {0.12f, 0.12f, 0.14f}, {0.85f, 0.10f, 0.10f}},
    {1, 2, 1, 1, 6, 1, 7, 0, {0.95f, 0.45f, 0.05f}, {0.95f, 0.45f, 0.05f}},
    {2, 3, 1, 2, 7, 2, 0, 9, {0.60f, 0.62f, 0.66f}, {0.10f, 0.22f, 0.55f}},
    {2, 4, 1, 2, 8, 2, 11, 0, {0.45f, 0.05f, 0.10f}, {0.45f, 0.05f, 0.10f}},
    {3, 4, 2, 3, 9, 2, 0, 13, {0.05f, 0.45f, 0.60f}, {0.95f, 0.95f, 0.92f}},
    {2, 3, 2, 2, 1, 3, 15, 0, {0.95f, 0.95f, 0.92f}, {0.90f, 0.20f, 0.05f}},
    {3, 5, 2, 3, 3, 3, 19, 17, {0.95f, 0.78f, 0.10f}, {0.12f, 0.12f, 0.14f}},
    {3, 5, 2, 3, 5, 3, 23, 21, {0.70f, 0.05f, 0.05f}, {0.12f, 0.12f, 0.14f}},
    {3, 4, 2, 3, 7, 3, 27, 25, {0.10f, 0.10f, 0.12f}, {0.22f, 0.89f, 1.00f}},
    {3, 5, 2, 3, 9, 3, 31, 29, {0.20f, 0.30f, 0.70f}, {0.95f, 0.95f, 0.92f}},
    {3, 5, 2, 3, 2, 3, 35, 33, {0.92f, 0.92f, 0.90f}, {0.10f, 0.10f, 0.12f}},
    {3, 4, 2, 3, 4, 3, 34, 32, {0.20f, 0.62f, 0.20f}, {0.10f, 0.10f, 0.12f}},
    {3, 5, 2, 3, 8, 3, 30, 28, {0.98f, 0.40f, 0.00f}, {0.10f, 0.10f, 0.12f}},
}};

// Catalogue car n as the game holds it once cars.ini is read.
CarConfig CatalogueCar(int n) {
  const CarDesign& d = k_CatalogueDesigns[n];
  CarConfig car{};
  car.acceleration = k_CatalogueRatings[n].acceleration;
  car.topSpeed = k_CatalogueRatings[n].topSpeed;
  car.handling = k_CatalogueRatings[n].handling;
  car.hood = d.hood;
  car.frame = d.frame;
  car.spoiler = d.spoiler;
  car.bodyKit = d.bodyKit;
  car.optics = d.optics;
  car.rims = d.rims;
  car.sideVinyl = d.sideVinyl;
  car.topVinyl = d.topVinyl;
  const std::array<float, 3> paint[k_PaintAreaCount] = {d.main, d.accent, d.main, d.main, d.main, d.accent, d.accent};
  for (int area = 0; area < k_PaintAreaCount; ++area)
    for (int c = 0; c < 3; ++c) car.paint[area][c] = paint[area][c];
  car.carModel = n;
  return car;
}

// One cars.ini record: its values come in another order than the record's.
void WriteCarRecord(ByteWriter& out, const CarConfig& car) {
  for (int32_t v : {car.iniValue1, car.hood, car.spoiler, car.bodyKit, car.optics, car.rims, car.frame,
                    car.sideVinyl, car.topVinyl})
    out.I32(v);
  for (const auto& colour : car.paint)
    for (float c : colour) out.F32(c);
  out.I32(car.iniValue31);
  out.I32(car.iniValue32);
}

std::vector<uint8_t> CarsTable() {
  ByteWriter out;
  for (int n = 0; n < k_CarModelCount; ++n) WriteCarRecord(out, CatalogueCar(n));
  return out.Take();
}

std::vector<uint8_t> OpticsTable() {
  ByteWriter out;
  for (const CarLampPoints& family : k_CarLampPoints)
    for (int variant = 0; variant < 4; ++variant)
      for (const auto& point : {family.head, family.tail, family.brake, family.reversing})
        for (float v : point) out.F32(v);
  return out.Take();
}

// The record a new career starts with, as the game makes it from a fresh
// record: the career reset, then catalogue car 0 (its ratings and its design
// of cars.ini) made the owned car with tuning level 0.
std::vector<uint8_t> CareerDefaults() {
  CareerRecord career{};
  ResetCareerProgress(career);
  career.ownedCar = CatalogueCar(0);
  career.ownedCar.carModel = 0;  // the owned model lives in ownedCarModel; the field stays as a fresh record has it
  return BytesOf(career);
}

// Sizes are half-extents in world units for a car about 7 long. The launch
// velocity adds the car's push (about 100 to 240) to the random part, so the
// velocity scales keep a puff within a few units of its pipe or wheel.
// Short hot flames: additive, fast, gone in a tenth of a second or two.
constexpr EffectDesc k_FirePipe{28, 0.42f, {0, 0.4f, 0}, {0.0009f, 0.0009f, 0.0009f}, 1.0f, {30, 30, 30},
                            {15, 10, 15}, 60, 600.0f, 0.09f, 0.012f, 0.16f, 0.02f, 1.0f, 1};
// Exhaust smoke: grey puffs that grow, rise and drift for about a second.
constexpr EffectDesc k_SmokePipe{36, 1.1f, {0, 0.6f, 0}, {0.0006f, 0.0006f, 0.0006f}, 1.0f, {40, 30, 40},
                             {20, 5, 20}, 40, 1000.0f, 0.02f, 0.018f, 0.22f, 0.012f, 1.0f, 0};
// Dust at the wheels: wide, soft clouds thrown back along the ground.
constexpr EffectDesc k_Dust{40, 1.9f, {0, 0.35f, 0}, {0.0011f, 0.0007f, 0.0011f}, 1.0f, {60, 40, 60},
                        {30, 0, 30}, 50, 1200.0f, 0.018f, 0.035f, 0.45f, 0.01f, 1.0f, 0};

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) { return WriteFileBytes(path, bytes); }
}  // namespace

bool MakeTables(const std::string& base) {
  return Write(base + "/menu.inf", BytesOf(k_DefaultSettings)) && Write(base + "/career.inf", CareerDefaults()) &&
         Write(base + "/cars.ini", CarsTable()) && Write(base + "/optica.ini", OpticsTable()) &&
         Write(base + "/effects/firepipe.eff", EncodeEffect(k_FirePipe)) &&
         Write(base + "/effects/smokepipe.eff", EncodeEffect(k_SmokePipe)) &&
         Write(base + "/effects/dust.eff", EncodeEffect(k_Dust));
}
