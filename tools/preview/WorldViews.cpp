// The race world for review: "world_top" draws the whole site from above with
// the thirty courses over it, each in its own colour and a dot at its start
// line; "world_courses" a contact sheet of thirty small top views, one course
// on each (track 1 top left, row by row, six to a row); "world_course1" three low views along course 1 with the course's
// trackside objects standing at their rest poses. Models, textures
// and courses are read from the generated files with the game's own readers.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DataTables.h"
#include "tools/preview/ObjectViews.h"
#include "tools/preview/Preview.h"

namespace {

constexpr const char* k_Layers[5] = {"main_map", "add_map", "main_road", "main_transparency", "add_transparency"};
constexpr bool k_CutOut[5] = {false, false, false, true, true};
// The near layers draw with the textures of the main layers they stand for.
constexpr int k_TexturesFrom[5] = {0, 0, 2, 3, 3};

struct World {
  PreviewModel layers[5];
  bool loaded = false;
};

World LoadWorld(const std::string& base) {
  World world;
  world.loaded = true;
  for (int m = 0; m < 5; ++m) {
    world.layers[m] = LoadPreviewModel(base + "/world/models/" + k_Layers[m] + ".sbm");
    world.loaded = world.loaded && world.layers[m].loaded;
  }
  for (int m = 0; m < 5; ++m) {
    PreviewModel& layer = world.layers[m];
    const PreviewModel& textured = world.layers[k_TexturesFrom[m]];
    for (size_t i = 0; i < layer.materials.size() && i < textured.materials.size(); ++i)
      layer.materials[i].textureId = PreviewTexture(base + "/world/textures/" + textured.materials[i].texture);
  }
  return world;
}

void DrawWorld(const World& world) {
  for (int m = 0; m < 5; ++m) {
    if (k_CutOut[m]) {
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GREATER, 0.5f);
      glDisable(GL_CULL_FACE);
    }
    DrawPreviewModel(world.layers[m]);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_CULL_FACE);
  }
}

// The course reader takes base/ from the working folder.
bool LoadCourse(const std::string& base, int track) {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  std::filesystem::current_path(std::filesystem::absolute(base).parent_path(), error);
  const bool ok = !error && LoadRaceWaypoints(track);
  std::filesystem::current_path(here, error);
  return ok;
}

void CourseColour(int c) {
  float hue = c * 0.618034f;
  hue -= std::floor(hue);
  auto channel = [&](float shift) { return std::fmin(std::fmax(std::fabs(hue * 6 - shift) - 1, 0.0f), 1.0f); };
  glColor3f(channel(3), 1 - channel(2), 1 - channel(4));
}

// The world straight down over the minimap window and a margin, +x to the
// right, +z down, into the square at (x, y); then set for drawing lines over it.
void DrawWorldFromAbove(const World& world, int x, int y, int size) {
  const float eye[3] = {83, 500, 78}, target[3] = {83, 0, 77};
  BeginPreviewShot(x, y, size, size, eye, target, 60);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-680, 850, -840, 690, -400, 400);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  DrawWorld(world);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
}

// The loaded course as a loop `offset` to the right of its line, and a dot at its start.
void DrawCourseLine(float offset) {
  const int count = g_LastWaypoint + 1;
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < count; ++i) {
    const neV3& p = g_Waypoints[i].position;
    const neV3& q = g_Waypoints[(i + 1) % count].position;
    float dx = q.x - p.x, dz = q.z - p.z, l = std::hypot(dx, dz);
    glVertex3f(p.x - dz / l * offset, 50, p.z + dx / l * offset);
  }
  glEnd();
  glBegin(GL_POINTS);
  glVertex3f(g_Waypoints[0].position.x, 50, g_Waypoints[0].position.z);
  glEnd();
}

bool WorldTop(const PreviewContext& context) {
  World world = LoadWorld(context.base);
  if (!world.loaded) return false;
  const int size = 1024;
  DrawWorldFromAbove(world, 0, 0, size);
  glLineWidth(2);
  glPointSize(6);
  for (int track = 1; track <= k_TrackCount; ++track) {
    if (!LoadCourse(context.base, track)) return false;
    CourseColour(track);
    DrawCourseLine((track - 15) * 0.35f);  // side by side where courses share a road
  }
  glColor3f(1, 1, 1);
  glEnable(GL_DEPTH_TEST);
  return SaveFramebufferPng(context.output + "/world_top.png", size, size);
}
PREVIEW_VIEW("world_top", WorldTop);

bool WorldCourses(const PreviewContext& context) {
  World world = LoadWorld(context.base);
  if (!world.loaded) return false;
  const int tile = 200, columns = 6, rows = (k_TrackCount + columns - 1) / columns;
  for (int track = 1; track <= k_TrackCount; ++track) {
    if (!LoadCourse(context.base, track)) return false;
    const int column = (track - 1) % columns, row = (track - 1) / columns;
    DrawWorldFromAbove(world, column * tile, (rows - 1 - row) * tile, tile);
    glLineWidth(3);
    glPointSize(7);
    glColor3f(1.0f, 0.15f, 0.1f);
    DrawCourseLine(0);
    glColor3f(1, 1, 1);
    glEnable(GL_DEPTH_TEST);
  }
  return SaveFramebufferPng(context.output + "/world_courses.png", columns * tile, rows * tile);
}
PREVIEW_VIEW("world_courses", WorldCourses);

bool WorldCourse1(const PreviewContext& context) {
  World world = LoadWorld(context.base);
  PreviewModel layout = LoadPreviewModel(context.base + "/world/models/objects1.sbm");
  if (!world.loaded || !layout.loaded || !LoadCourse(context.base, 1)) return false;
  const int count = g_LastWaypoint + 1;
  const GLfloat fog[4] = {0.58f, 0.68f, 0.8f, 1};
  bool ok = true;
  for (int view = 0; view < 3; ++view) {
    const neV3& here = g_Waypoints[view * count / 3].position;
    const neV3& ahead = g_Waypoints[(view * count / 3 + 3) % count].position;
    float dx = ahead.x - here.x, dz = ahead.z - here.z, l = std::hypot(dx, dz);
    const float eye[3] = {here.x - dx / l * 9, here.y + 2.2f, here.z - dz / l * 9};
    const float target[3] = {ahead.x, ahead.y + 0.5f, ahead.z};
    BeginPreviewShot(0, 0, 800, 600, eye, target, 60);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 250);
    glFogf(GL_FOG_END, 400);
    glFogfv(GL_FOG_COLOR, fog);
    glEnable(GL_FOG);
    DrawWorld(world);
    DrawPreviewTracksideObjects(context, layout);
    glDisable(GL_FOG);
    ok = SaveFramebufferPng(context.output + "/world_course1_" + std::to_string(view + 1) + ".png", 800, 600) && ok;
  }
  return ok;
}
PREVIEW_VIEW("world_course1", WorldCourse1);

}  // namespace
