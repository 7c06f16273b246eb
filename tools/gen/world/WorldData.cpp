/*
 * Writes the world's folder: textures first, then the drawn model layers, the collision model and
 * the quadtree, then a driving file and an objects model for each course. Geometry is gathered in
 * mesh builders that several build steps share, so a layer can be written only after the last step
 * that adds to it. The first write that fails ends the run with false.
 */
#include "tools/gen/Generate.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "tools/datawrite/QuadtreeWriter.h"
#include "tools/gen/world/CoursePlan.h"
#include "tools/gen/world/LayoutPlan.h"
#include "tools/gen/world/WorldGround.h"
#include "tools/gen/world/WorldProps.h"
#include "tools/gen/world/WorldScenery.h"
#include "tools/gen/world/WorldTextures.h"

namespace {

bool WriteWorld(const std::string& baseFolder) {
  const std::string world = baseFolder + "/world";
  std::error_code error;
  // create_directories also makes the missing parents and does not mind a folder that is already
  // there.
  for (const char* folder : {"/models", "/textures", "/races"})
    std::filesystem::create_directories(world + folder, error);
  if (!WriteWorldTextures(world + "/textures")) return false;

  WorldMeshBuilder road(RoadMaterials()), map(MapMaterials()), seeThrough(SeeThroughMaterials());
  WorldMeshBuilder nearMap(MapMaterials()), nearSee(SeeThroughMaterials());
  // This builder's materials are collision groups, not textures.
  WorldMeshBuilder terrain(CollisionGroup::Count);
  BuildCollisionTerrain(terrain);
  BuildGround(map);
  BuildRoads(road, map);
  // Scenery adds to four of the drawn layers and to the collision terrain, so none of these may be
  // written before it.
  BuildScenery({map, seeThrough, nearMap, nearSee, terrain});

  const std::string models = world + "/models/";
  const Ms3dModelOut* layers[5] = {&road.Model(), &map.Model(), &seeThrough.Model(), &nearMap.Model(),
                                   &nearSee.Model()};
  // Runs parallel to `layers`: entry m names the file that layer m goes to.
  const char* names[5] = {"main_road", "main_map", "main_transparency", "add_map", "add_transparency"};
  for (int m = 0; m < 5; ++m)
    if (!WriteMs3d(models + names[m] + ".sbm", *layers[m])) return false;
  if (!WriteMs3d(models + "physic.sbm", terrain.Model())) return false;
  if (!WriteQuadtree(models + "qt.qt", {layers[0], layers[1], layers[2], layers[3], layers[4]})) return false;

  const std::vector<Course>& courses = Courses();
  for (int c = 0; c < k_CourseCount; ++c) {
    // Files count from 1: course 0 becomes races/1.ai and objects1.sbm.
    const std::string number = std::to_string(c + 1);
    if (!WriteCourseFile(world + "/races/" + number + ".ai", courses[c])) return false;
    if (!WriteMs3d(models + "objects" + number + ".sbm", LayoutModel(LayoutFor(courses[c], c)))) return false;
  }
  return true;
}

}  // namespace

void PrintCourseTable() {
  std::printf("track  length  corners  longest bend (radius)  height  character  description\n");
  const std::vector<Course>& courses = Courses();
  for (int c = 0; c < k_CourseCount; ++c) {
    const CourseFigures& f = courses[c].figures;
    // Numbered like the course files, so a row can be matched to its .ai file.
    std::printf("%5d  %6.0f  %7d  %6.0f (%3.0f)  %13.1f  %-9s  %s\n", c + 1, f.length, f.corners, f.longestCurve,
                f.longestCurveRadius, f.heightRange, CharacterName(f.character), f.description.c_str());
  }
}

// Turns exceptions into a message and false, including those thrown by a road plan that breaks its
// rules.
bool MakeWorld(const std::string& baseFolder) {
  try {
    return WriteWorld(baseFolder);
  } catch (const std::exception& error) {  // a layer outgrew what the model format holds
    std::fprintf(stderr, "velocade_gen: %s\n", error.what());
    return false;
  }
}
