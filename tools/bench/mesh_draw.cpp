// Times the models' lit vertex stream two ways on this machine's GL: every
// corner sent in immediate mode (position, normal, texture coordinate, tangent
// and binormal on units 1 and 2), and the same corners in the same order drawn
// from the model's static vertex buffer, as the game draws them. Both under the
// race's light program, with the model small on screen so the vertex work
// dominates. Run from the build folder (the generated base/).
//   bench_mesh_draw [repeats]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Gl.h"
#include "core/Ms3dModel.h"
#include "platform/Platform.h"
#include "render/Shaders.h"
#include "tools/bench/BenchRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The stream of MeshModel::DrawWithTangents, one corner at a time.
void DrawImmediate(const MeshModel& model) {
  int32_t k = 0;
  for (int32_t g = 0; g < model.numGroups; ++g) {
    const MeshGroup& group = model.groups[g];
    glBegin(GL_TRIANGLES);
    for (int32_t i = 0; i < group.numTriangles; ++i) {
      const MeshTriangle& tri = model.triangles[group.triangleIndices[i]];
      for (int corner = 0; corner < 3; ++corner, ++k) {
        glMultiTexCoord3fv(GL_TEXTURE1, model.cornerTangents[k].data());
        glMultiTexCoord3fv(GL_TEXTURE2, model.cornerBinormals[k].data());
        glMultiTexCoord2f(GL_TEXTURE0, tri.s[corner], tri.t[corner]);
        glNormal3fv(tri.vertexNormals[corner]);
        glVertex3fv(model.vertices[tri.vertexIndices[corner]].position);
      }
    }
    glEnd();
  }
}

struct ModelSet {
  const char* name;
  std::vector<std::string> files;
};

// Median milliseconds of drawing the set once, each repeat finished by glFinish.
template <class Draw>
double MedianMs(const std::vector<std::unique_ptr<Ms3dModel>>& models, int repeats, Draw&& draw) {
  std::vector<double> ms;
  for (int r = 0; r < repeats; ++r) {
    const Clock::time_point start = Clock::now();
    for (const auto& model : models) draw(*model);
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// A camera far enough back that the whole set covers a small patch of the
// screen: the fill stays small beside the vertex work.
void LookFromAfar(const std::vector<std::unique_ptr<Ms3dModel>>& models) {
  float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
  for (const auto& model : models)
    for (int32_t v = 0; v < model->numVertices; ++v)
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], model->vertices[v].position[a]);
        hi[a] = std::max(hi[a], model->vertices[v].position[a]);
      }
  float radius = 0;
  for (int a = 0; a < 3; ++a) radius = std::max(radius, hi[a] - lo[a]);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, 800.0 / 600.0, radius, radius * 40.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2 + radius * 4, (lo[2] + hi[2]) / 2 + radius * 8,
            (lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2, 0, 1, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  if (!StartBenchRenderer()) return 1;
  // Four cars of the first four bodies, each with its glass, lamps, kit,
  // spoiler and four wheels, and the ground of the race world.
  ModelSet cars{"four_cars", {}};
  for (int body = 0; body < 4; ++body) {
    const std::string folder = "base/cars/" + std::to_string(body) + "/";
    for (const char* part : {"car", "glass_car", "optika0", "glass_optika0", "obves0", "krilo0"})
      cars.files.push_back(folder + part + ".sbm");
    for (int wheel = 0; wheel < 4; ++wheel) cars.files.push_back("base/cars/wheels/wheel" + std::to_string(body) + ".sbm");
  }
  const ModelSet sets[] = {cars, {"world_ground", {"base/world/models/main_map.sbm", "base/world/models/main_road.sbm"}}};
  glUseProgramObjectARB(g_LightProgram.program);
  glEnable(GL_DEPTH_TEST);
  for (const ModelSet& set : sets) {
    std::vector<std::unique_ptr<Ms3dModel>> models;
    int64_t triangles = 0;
    for (const std::string& file : set.files) {
      auto model = std::make_unique<Ms3dModel>();
      if (!model->LoadFromFile(file.c_str())) {
        std::fprintf(stderr, "cannot read %s (run from the build folder)\n", file.c_str());
        return 1;
      }
      model->ComputeTangents();
      model->BuildVertexBuffer();
      for (int32_t g = 0; g < model->numGroups; ++g) triangles += model->groups[g].numTriangles;
      models.push_back(std::move(model));
    }
    LookFromAfar(models);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MedianMs(models, 3, DrawImmediate);  // the first draws pay for the driver's set-up
    MedianMs(models, 3, [](const MeshModel& m) { m.DrawWithTangents(); });
    const double immediate = MedianMs(models, repeats, DrawImmediate);
    const double buffered = MedianMs(models, repeats, [](const MeshModel& m) { m.DrawWithTangents(); });
    std::printf("mesh_draw set=%s triangles=%lld repeats=%d immediate_ms=%.2f buffer_ms=%.2f\n", set.name,
                static_cast<long long>(triangles), repeats, immediate, buffered);
  }
  glUseProgramObjectARB(0);
  PlatformDestroyTestGlContext();
  return 0;
}
