/*
 * Builds the models of each car shape family and writes them with their textures into a numbered
 * folder, then writes the wheels and vinyls, which are kept outside the family folders. For a
 * family, one profile and one lattice feed the builders, so body, glass and hoods are cut from the
 * same points. The writes are chained by their bool results: the first failure skips what follows
 * and reaches the caller as false, while files already written stay in place.
 */
#include "tools/gen/Generate.h"

#include "tools/gen/cars/CarParts.h"
#include "tools/gen/cars/CarTextures.h"
#include "tools/gen/cars/Decals.h"
#include "tools/gen/cars/PaintSources.h"
#include "tools/gen/cars/Wheels.h"

namespace {

// The number given to `build` is also the one in the file name: stem "kovsh" and k = 2 give
// kovsh2.sbm. `folder` must end in a slash, as none is added.
bool WriteNumbered(const std::string& folder, const char* stem, int count,
                   const std::function<Ms3dModelOut(int)>& build) {
  for (int k = 0; k < count; ++k)
    if (!WriteMs3d(folder + stem + std::to_string(k) + ".sbm", build(k))) return false;
  return true;
}

bool WriteFamily(int family, const std::string& folder) {
  const CarProfile profile(family);
  const BodyLattice lattice = profile.Lattice();
  // Kept in a variable because the optics builders below take the finished body mesh as well as
  // the profile.
  const Ms3dModelOut body = BuildCarBody(profile, lattice);
  return WriteMs3d(folder + "car.sbm", body) &&
         WriteMs3d(folder + "glass_car.sbm", BuildCarGlass(profile, lattice)) &&
         WriteMs3d(folder + "pilot.sbm", BuildDriver(profile)) &&
         WriteNumbered(folder, "obves", k_BodyKitFiles, [&](int k) { return BuildBodyKit(profile, k); }) &&
         WriteNumbered(folder, "krilo", k_SpoilerFiles, [&](int k) { return BuildSpoiler(profile, k); }) &&
         WriteNumbered(folder, "rama", k_FrameFiles, [&](int k) { return BuildFrame(profile, k); }) &&
         WriteNumbered(folder, "kovsh", k_HoodFiles, [&](int k) { return BuildHood(profile, lattice, k); }) &&
         WriteNumbered(folder, "optika", k_OpticsFiles, [&](int k) { return BuildOptics(profile, body, k); }) &&
         WriteNumbered(folder, "glass_optika", k_OpticsFiles,
                       [&](int k) { return BuildOpticsGlass(profile, body, k); }) &&
         WriteCarPaintSources(profile, folder) && WriteCarPartTextures(folder);
}

}  // namespace

bool MakeCars(const std::string& baseFolder) {
  const std::string cars = baseFolder + "/cars/";
  for (int family = 0; family < k_CarShapeFamilies; ++family)
    if (!WriteFamily(family, cars + std::to_string(family) + "/")) return false;
  const std::string wheels = cars + "wheels/";
  return WriteNumbered(wheels, "wheel", k_WheelCount, BuildWheel) &&
         WriteMs3d(wheels + "support.sbm", BuildWheelSupport()) &&
         WriteMs3d(wheels + "brake_disk.sbm", BuildBrakeDisc()) && WriteWheelTextures(wheels) &&
         WriteVinyls(cars + "decals/");
}
