/*
 * Checks, against literal tables, which mesh file a car part resolves to, which folder its
 * textures come from, and which part rows must be loaded again when one car configuration replaces
 * another. The path cases pass a row, model and option to CarPartFile and compare the whole
 * string, an empty one meaning no file. The reload cases start from two equal configurations, let
 * a small function alter one of them, and compare the resulting bit mask exactly, so a row too
 * many fails as surely as a row too few.
 */
#include <gtest/gtest.h>

#include "core/CarModels.h"

namespace {

struct PartFileCase {
  const char* name;
  CarPartRow row;
  int32_t model, option;
  const char* file;  // "" for none
};

class CarPartFiles : public testing::TestWithParam<PartFileCase> {};

TEST_P(CarPartFiles, NamesTheFileOfTheOptionInTheModelsFolder) {
  const PartFileCase& c = GetParam();
  EXPECT_EQ(CarPartFile(c.row, c.model, c.option), c.file);
}

// Folders repeat every six models: 13 lands in folder 1 and 11 in folder 5. Rims leave the model
// folder altogether. Body and glass ignore the option, so glass with -1 still has a file while the
// hood with -1 has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarPartFiles,
    testing::Values(PartFileCase{"Body", CarPartRow::Body, 0, 7, "base/cars/0/car.sbm"},
                    PartFileCase{"Model13SharesFolder1", CarPartRow::Driver, 13, 0, "base/cars/1/pilot.sbm"},
                    PartFileCase{"Model13Glass", CarPartRow::Glass, 13, -1, "base/cars/1/glass_car.sbm"},
                    PartFileCase{"BodyKit4", CarPartRow::BodyKit, 3, 4, "base/cars/3/obves4.sbm"},
                    PartFileCase{"OpticsGlass9", CarPartRow::OpticsGlass, 11, 9, "base/cars/5/glass_optika9.sbm"},
                    PartFileCase{"Rim10InWheels", CarPartRow::Rim, 4, 10, "base/cars/wheels/wheel10.sbm"},
                    PartFileCase{"Spoiler9None", CarPartRow::Spoiler, 0, 9, ""},
                    PartFileCase{"NegativeOptionNone", CarPartRow::Hood, 0, -1, ""},
                    PartFileCase{"UnusedRowNone", CarPartRow::Unused, 0, 0, ""},
                    PartFileCase{"ModelOutOfRangeNone", CarPartRow::Body, 18, 0, ""}),
    [](const testing::TestParamInfo<PartFileCase>& info) { return std::string(info.param.name); });

TEST(CarPartFiles, RimTexturesComeFromTheWheelFolder) {
  EXPECT_EQ(CarPartFolder(CarPartRow::Rim, 13), "base/cars/wheels/");
  EXPECT_EQ(CarPartFolder(CarPartRow::Hood, 13), "base/cars/1/");
}

// Fields not set here are zero, so two calls with the same model give equal configurations.
CarConfig Design(int32_t model) {
  CarConfig c{};
  c.carModel = model;
  c.hood = 1;
  c.optics = 2;
  return c;
}

struct ReloadCase {
  const char* name;
  void (*change)(CarConfig& loaded, CarConfig& wanted);
  uint32_t rows;
};

// Unused is left out: it has no file, so a full reload must not ask for it.
constexpr uint32_t k_EveryRow = CarRowBit(CarPartRow::Body) | CarRowBit(CarPartRow::Glass) |
                                CarRowBit(CarPartRow::BodyKit) | CarRowBit(CarPartRow::Spoiler) |
                                CarRowBit(CarPartRow::Frame) | CarRowBit(CarPartRow::Hood) |
                                CarRowBit(CarPartRow::Optics) | CarRowBit(CarPartRow::OpticsGlass) |
                                CarRowBit(CarPartRow::Rim) | CarRowBit(CarPartRow::Driver);

class CarRowsToReloadCases : public testing::TestWithParam<ReloadCase> {};

TEST_P(CarRowsToReloadCases, ReplacesOnlyWhatDiffers) {
  CarConfig loaded = Design(1), wanted = Design(1);
  GetParam().change(loaded, wanted);
  EXPECT_EQ(CarRowsToReload(loaded, wanted), GetParam().rows);
}

// Models 1 and 7 share folder 1, yet a change of model must still reload everything. One optics
// option feeds two rows, the lamp and its glass.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarRowsToReloadCases,
    testing::Values(
        ReloadCase{"FirstLoadAll", [](CarConfig& l, CarConfig&) { l.carModel = -1; }, k_EveryRow},
        ReloadCase{"HoodOnly", [](CarConfig&, CarConfig& w) { w.hood = 3; }, CarRowBit(CarPartRow::Hood)},
        ReloadCase{"PaintAndVinylsNone",
                   [](CarConfig&, CarConfig& w) {
                     w.paint[2][1] = 0.5f;
                     w.topVinyl = 7;
                   },
                   0u},
        ReloadCase{"Model1To7SameFolderAll", [](CarConfig&, CarConfig& w) { w.carModel = 7; }, k_EveryRow},
        ReloadCase{"OpticsBothRows", [](CarConfig&, CarConfig& w) { w.optics = 0; },
                   CarRowBit(CarPartRow::Optics) | CarRowBit(CarPartRow::OpticsGlass)}),
    [](const testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

}  // namespace
