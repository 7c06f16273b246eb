// velocade_world_preview BASE_FOLDER OUTPUT_FOLDER: pictures of the generated
// race world for review, drawn headless (an X display such as Xvfb) with
// simple lighting: the whole site from above with the thirty courses over it
// (world_top.png), and three low views along course 1 (world_course1_N.png),
// where the course's trackside objects show as orange markers.
// The meshes come from the generator's own builders; the textures and the
// courses from the files under BASE_FOLDER.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Gl.h"
#include "platform/Platform.h"
#include "tools/gen/CoursePlan.h"
#include "tools/gen/LayoutPlan.h"
#include "tools/gen/WorldGround.h"
#include "tools/gen/WorldScenery.h"
#include "tools/gen/WorldTextures.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// One mesh with its textures, indexed by the mesh's material index. The model is only pointed to,
// so its owner must outlive the layer.
struct Layer {
  const Ms3dModelOut* model;
  std::vector<GLuint> textures;  // per material
  bool cutOut;
};

// Reads a TGA file, expanded to four channels, into a new mipmapped texture. An unreadable file
// gives 0, and the mesh is then drawn without a picture.
GLuint LoadTexture(const std::string& path) {
  int w = 0, h = 0, n = 0;
  stbi_set_flip_vertically_on_load(1);  // GL's first row is the bottom one
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!pixels) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Builds the full mipmap chain that the minifying filter needs; with only the base level the
  // texture would be incomplete and would not be applied.
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  return id;
}

// Draws one layer with the caller's matrices, lighting and texturing, and leaves alpha testing off
// and culling on for whatever follows.
void DrawLayer(const Layer& layer) {
  const Ms3dModelOut& m = *layer.model;
  // Texels with alpha of 0.5 or less are dropped entirely, so they write no depth and the layer
  // needs no sorting. Culling is off so that thin sheets show from both sides.
  if (layer.cutOut) {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  for (size_t g = 0; g < m.groups.size(); ++g) {
    // The index is not checked here, so the layer must hold one texture entry for each material,
    // even if that entry is 0.
    glBindTexture(GL_TEXTURE_2D, layer.textures[m.groups[g].materialIndex]);
    glBegin(GL_TRIANGLES);
    for (uint16_t index : m.groups[g].triangleIndices) {
      const Ms3dTriangleOut& t = m.triangles[index];
      for (int k = 0; k < 3; ++k) {
        glNormal3fv(t.normals[k].data());
        // The images are loaded bottom row first, so t, which the model counts from the top, is
        // turned round: 0.25 becomes 0.75.
        glTexCoord2f(t.s[k], 1.0f - t.t[k]);
        glVertex3fv(m.vertices[t.vertexIndices[k]].position.data());
      }
    }
    glEnd();
  }
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_CULL_FACE);
}

// Must run after the view is set, since GL transforms the sun's direction by the current modelview
// matrix. That keeps the sun fixed to the world in each picture.
void Lighting() {
  const GLfloat sun[4] = {0.45f, 0.85f, 0.3f, 0.0f}, diffuse[4] = {0.85f, 0.82f, 0.75f, 1};
  const GLfloat ambient[4] = {0.42f, 0.44f, 0.5f, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, sun);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // Makes glColor supply the ambient and diffuse material, which is why DrawWorld sets white
  // first: another colour would tint the textures.
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_NORMALIZE);
}

// Saves the lower left w by h pixels of the bound framebuffer, so it has to follow the drawing and
// precede the next clear. Returns false if the file could not be written.
bool SavePng(const std::string& path, int w, int h) {
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 3);
  // The buffer has no padding between rows, while GL's default alignment of 4 would pad widths
  // whose row is not a multiple of four bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL returns the bottom row first and PNG stores the top one first.
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3) != 0;
}

// Needs the view matrix in place already. It ends with lighting off but texturing on, so callers
// that draw plain coloured shapes must turn texturing off themselves.
void DrawWorld(const std::vector<Layer>& layers) {
  glEnable(GL_TEXTURE_2D);
  glColor3f(1, 1, 1);
  Lighting();
  for (const Layer& layer : layers) DrawLayer(layer);
  glDisable(GL_LIGHTING);
}

// Four upright sides without top or bottom, standing on p: size 1 gives a box 1 wide and 1.6 high.
// The colour is the caller's.
void Marker(V3 p, float size) {
  glBegin(GL_QUADS);
  const float s = size * 0.5f, h = size * 1.6f;
  const V3 c[4] = {{-s, 0, -s}, {s, 0, -s}, {s, 0, s}, {-s, 0, s}};
  for (int i = 0; i < 4; ++i) {
    V3 a = p + c[i], b = p + c[(i + 1) % 4];
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glVertex3f(b.x, b.y + h, b.z);
    glVertex3f(a.x, a.y + h, a.z);
  }
  glEnd();
}

void CourseColour(int c) {
  // Stepping by the golden ratio's fraction keeps neighbouring courses far apart in hue. Course 0
  // has hue 0, red; course 1 has hue 0.618, a blue.
  float hue = c * 0.618034f;
  hue -= std::floor(hue);
  float r = std::fabs(hue * 6 - 3) - 1, g = 2 - std::fabs(hue * 6 - 2), b = 2 - std::fabs(hue * 6 - 4);
  glColor3f(std::fmin(std::fmax(r, 0.f), 1.f), std::fmin(std::fmax(g, 0.f), 1.f), std::fmin(std::fmax(b, 0.f), 1.f));
}

void TopView(const std::vector<Layer>& layers, const std::string& out) {
  const int size = 1024;
  glViewport(0, 0, size, size);
  glClearColor(0.3f, 0.4f, 0.55f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The minimap window and a margin, +x to the right and +z down.
  glOrtho(-680, 850, -840, 690, -400, 400);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Turns the world so that its height points at the viewer and +z points down the picture. The
  // depth range then covers heights from -400 to 400.
  glRotatef(90, 1, 0, 0);
  glEnable(GL_DEPTH_TEST);
  DrawWorld(layers);
  glDisable(GL_TEXTURE_2D);
  // The lines lie at height 50, so without this any scenery above that would hide them. Later
  // courses are drawn over earlier ones.
  glDisable(GL_DEPTH_TEST);
  glLineWidth(2);
  const std::vector<Course>& courses = Courses();
  for (int c = 0; c < k_CourseCount; ++c) {
    CourseColour(c);
    float offset = (c - 15) * 0.35f;  // side by side where courses share a road
    glBegin(GL_LINE_LOOP);
    const auto& w = courses[c].waypoints;
    for (size_t i = 0; i < w.size(); ++i) {
      // (-d.z, d.x) is the direction turned a quarter to the right: heading along +x, a positive
      // offset moves the line towards +z. The modulo gives the last waypoint the first as its
      // successor.
      V3 d = Normalised(w[(i + 1) % w.size()].position - w[i].position);
      glVertex3f(w[i].position.x - d.z * offset, 50, w[i].position.z + d.x * offset);
    }
    glEnd();
    glPointSize(6);
    glBegin(GL_POINTS);
    glVertex3f(courses[c].start.x, 50, courses[c].start.z);
    glEnd();
  }
  glColor3f(1, 1, 1);
  SavePng(out, size, size);
}

// Takes one picture from just behind waypoint `at`, which wraps round the course. The course must
// have at least one waypoint, as the modulo divides by their count.
void LowView(const std::vector<Layer>& layers, const Course& course, const std::vector<PlacedObject>& objects,
             size_t at, const std::string& out) {
  const int w = 800, h = 600;
  glViewport(0, 0, w, h);
  glClearColor(0.55f, 0.68f, 0.85f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, static_cast<double>(w) / h, 0.5, 420);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const auto& wp = course.waypoints;
  V3 here = wp[at % wp.size()].position, ahead = wp[(at + 3) % wp.size()].position;
  V3 d = Normalised(ahead - here);
  // The eye is 9 units behind the waypoint and 2.2 above it, looking at a point half a unit above
  // the third waypoint on.
  V3 eye = here - d * 9 + V3{0, 2.2f, 0};
  gluLookAt(eye.x, eye.y, eye.z, ahead.x, ahead.y + 0.5f, ahead.z, 0, 1, 0);
  const GLfloat fog[4] = {0.55f, 0.68f, 0.85f, 1};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 250);
  // The fog is complete exactly at the far plane and has the background's colour, so distant
  // ground fades out instead of being cut off.
  glFogf(GL_FOG_END, 420);
  glFogfv(GL_FOG_COLOR, fog);
  glEnable(GL_FOG);
  glEnable(GL_DEPTH_TEST);
  DrawWorld(layers);
  glDisable(GL_TEXTURE_2D);
  glColor3f(1.0f, 0.5f, 0.1f);
  // Lighting is already off after DrawWorld and texturing was just disabled, so the markers keep
  // their plain orange, changed only by the fog.
  for (const PlacedObject& o : objects) Marker(o.foot, 1.0f);
  glColor3f(1, 1, 1);
  glDisable(GL_FOG);
  SavePng(out, w, h);
}

}  // namespace

// Creates the context and framebuffer, fills the mesh builders, loads the textures and then draws
// the four pictures. Returns 2 for a wrong argument count and 1 when there is no GL context.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velocade_world_preview BASE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string textures = std::string(argv[1]) + "/world/textures/", out = argv[2];
  if (!PlatformCreateTestGlContext(800, 600)) return 1;
  // Render into a framebuffer large enough for the top view.
  GLuint fbo = 0, colour = 0, depth = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1024, 1024);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 1024, 1024);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

  WorldMeshBuilder road(RoadMaterials()), map(MapMaterials()), see(SeeThroughMaterials());
  WorldMeshBuilder nearMap(MapMaterials()), nearSee(SeeThroughMaterials());
  BuildGround(map);
  BuildRoads(road, map);
  BuildScenery({map, see, nearMap, nearSee});
  // Each layer points into its builder, so the builders must be filled before this and stay alive
  // until the last view. Textures are loaded in material order, which is what lets a group's
  // material index find its own.
  auto layer = [&](const WorldMeshBuilder& b, bool cutOut) {
    Layer l{&b.Model(), {}, cutOut};
    for (const Ms3dMaterialOut& m : b.Model().materials) l.textures.push_back(LoadTexture(textures + m.texture));
    return l;
  };
  std::vector<Layer> layers = {layer(map, false), layer(nearMap, false), layer(road, false), layer(see, true),
                               layer(nearSee, true)};
  TopView(layers, out + "/world_top.png");
  const Course& course = Courses()[0];
  std::vector<PlacedObject> objects = LayoutFor(course, 0);
  const size_t n = course.waypoints.size();
  // Multiplying before dividing spreads the views evenly: 100 waypoints give 0, 33 and 66.
  for (int v = 0; v < 3; ++v)
    LowView(layers, course, objects, v * n / 3, out + "/world_course1_" + std::to_string(v + 1) + ".png");
  PlatformDestroyTestGlContext();
  return 0;
}
