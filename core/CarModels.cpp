/*
 * Turns a part row, car model and option into a mesh path through one constant table, and compares
 * two designs to tell which rows need other models. CarPartFile looks the row up, checks model and
 * option, then puts CarPartFolder's result before the file name. CarRowsToReload answers with a
 * bit mask over the same row numbers. These functions use their arguments and the constant tables,
 * not the slot globals.
 */
#include "core/CarModels.h"

#include <iterator>

namespace {

// A car model's files lie in the folder of its body shape (model mod 6).
constexpr const char* k_CarFolders[] = {"base/cars/0/", "base/cars/1/", "base/cars/2/",
                                        "base/cars/3/", "base/cars/4/", "base/cars/5/"};
static_assert(std::size(k_CarFolders) == k_BodyFamilyCount);
constexpr const char* k_WheelFolder = "base/cars/wheels/";

constexpr const char* k_BodyFiles[] = {"car.sbm"};
constexpr const char* k_GlassFiles[] = {"glass_car.sbm"};
constexpr const char* k_DriverFiles[] = {"pilot.sbm"};
constexpr const char* k_BodyKitFiles[] = {"obves0.sbm", "obves1.sbm", "obves2.sbm",
                                          "obves3.sbm", "obves4.sbm", "obves5.sbm"};
constexpr const char* k_SpoilerFiles[] = {"krilo0.sbm", "krilo1.sbm", "krilo2.sbm",
                                          "krilo3.sbm", "krilo4.sbm", "krilo5.sbm",
                                          "krilo6.sbm", "krilo7.sbm", "krilo8.sbm"};
constexpr const char* k_FrameFiles[] = {"rama0.sbm", "rama1.sbm", "rama2.sbm", "rama3.sbm"};
constexpr const char* k_HoodFiles[] = {"kovsh0.sbm", "kovsh1.sbm", "kovsh2.sbm",
                                       "kovsh3.sbm", "kovsh4.sbm", "kovsh5.sbm"};
constexpr const char* k_OpticsFiles[] = {"optika0.sbm", "optika1.sbm", "optika2.sbm", "optika3.sbm",
                                         "optika4.sbm", "optika5.sbm", "optika6.sbm", "optika7.sbm",
                                         "optika8.sbm", "optika9.sbm"};
constexpr const char* k_OpticsGlassFiles[] = {
    "glass_optika0.sbm", "glass_optika1.sbm", "glass_optika2.sbm", "glass_optika3.sbm",
    "glass_optika4.sbm", "glass_optika5.sbm", "glass_optika6.sbm", "glass_optika7.sbm",
    "glass_optika8.sbm", "glass_optika9.sbm"};
constexpr const char* k_RimFiles[] = {"wheel0.sbm", "wheel1.sbm", "wheel2.sbm", "wheel3.sbm",
                                      "wheel4.sbm", "wheel5.sbm", "wheel6.sbm", "wheel7.sbm",
                                      "wheel8.sbm", "wheel9.sbm", "wheel10.sbm"};
// One optics option selects both a lamp and its glass, so the two lists must be equally long.
static_assert(std::size(k_OpticsGlassFiles) == std::size(k_OpticsFiles));

struct PartRowFiles {
  const char* const* files;  // by option; null for the unused row
  int32_t count;
  bool perModel;  // one file per car model: the option plays no part
  bool wheelFolder;
};

// Taking the array by reference lets N supply the count that bounds the option, so a longer list
// needs no second edit.
template <size_t N>
constexpr PartRowFiles Options(const char* const (&files)[N], bool wheelFolder = false) {
  return {files, int32_t(N), false, wheelFolder};
}
template <size_t N>
constexpr PartRowFiles PerModel(const char* const (&files)[N]) {
  return {files, int32_t(N), true, false};
}

// Indexed by int(CarPartRow), so the entries must keep the enum's order; the assertion below
// checks their number, not their order. The null entry is row 5, Unused.
constexpr PartRowFiles k_PartRowFiles[] = {
    PerModel(k_BodyFiles),        PerModel(k_GlassFiles),  Options(k_BodyKitFiles),
    Options(k_SpoilerFiles),      Options(k_FrameFiles),  {nullptr, 0, false, false},
    Options(k_HoodFiles),         Options(k_OpticsFiles), Options(k_OpticsGlassFiles),
    Options(k_RimFiles, true),    PerModel(k_DriverFiles)};
static_assert(std::size(k_PartRowFiles) == k_CarPartRowCount);

bool ModelInRange(int32_t model) { return model >= 0 && model < k_CarModelCount; }

// Model -1 matches no catalogue model, so a comparison with any wanted model 0..17 asks for all
// used rows. A merely zeroed design would pass for a loaded model 0.
constexpr CarConfig NeverLoaded() {
  CarConfig config{};
  config.carModel = -1;
  return config;
}

}  // namespace

MeshModel* g_CarModels[k_CarPartRowCount][k_CarSlotCount] = {};
CarConfig g_LoadedCarConfig[k_CarSlotCount] = {NeverLoaded(), NeverLoaded(), NeverLoaded(), NeverLoaded()};
static_assert(std::size(g_LoadedCarConfig) == k_CarSlotCount);
CarConfig g_CarLoadWork{};

std::string CarPartFolder(CarPartRow row, int32_t model) {
  if (k_PartRowFiles[int(row)].wheelFolder) return k_WheelFolder;
  // Model 8 gives 8 % 6 = 2, so "base/cars/2/". The range test must come first: a negative model
  // would leave a negative remainder and index before the array.
  return ModelInRange(model) ? k_CarFolders[model % k_BodyFamilyCount] : "";
}

std::string CarPartFile(CarPartRow row, int32_t model, int32_t option) {
  const PartRowFiles& part = k_PartRowFiles[int(row)];
  if (!ModelInRange(model) || !part.files) return "";
  // Replaced before the range check below, so a per-model row accepts even a negative option.
  if (part.perModel) option = 0;
  if (option < 0 || option >= part.count) return "";
  // Spoiler row, model 13, option 2: 13 % 6 = 1 gives "base/cars/1/krilo2.sbm".
  return CarPartFolder(row, model) + part.files[option];
}

uint32_t CarRowsToReload(const CarConfig& loaded, const CarConfig& wanted) {
  // Eleven rows give (1 << 11) - 1 = 0x7FF; without bit 5, the unused row, 0x7DF remains.
  constexpr uint32_t k_AllRows = ((1u << k_CarPartRowCount) - 1) & ~CarRowBit(CarPartRow::Unused);
  // Models 1 and 7 share a folder but still reload everything. Past this test the models are
  // equal, so body, glass and driver, which depend on the model alone, need no comparison.
  if (loaded.carModel != wanted.carModel) return k_AllRows;
  uint32_t rows = 0;
  if (loaded.bodyKit != wanted.bodyKit) rows |= CarRowBit(CarPartRow::BodyKit);
  if (loaded.spoiler != wanted.spoiler) rows |= CarRowBit(CarPartRow::Spoiler);
  if (loaded.frame != wanted.frame) rows |= CarRowBit(CarPartRow::Frame);
  if (loaded.hood != wanted.hood) rows |= CarRowBit(CarPartRow::Hood);
  if (loaded.optics != wanted.optics)
    rows |= CarRowBit(CarPartRow::Optics) | CarRowBit(CarPartRow::OpticsGlass);
  if (loaded.rims != wanted.rims) rows |= CarRowBit(CarPartRow::Rim);
  return rows;
}
