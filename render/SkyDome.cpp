#include "render/SkyDome.h"

#include <iterator>

#include "core/FrameTimer.h"
#include "core/UiTextures.h"

float g_SkyFarPlane = 15000.0f;

namespace {

constexpr int32_t k_CloudTexture = 51;
constexpr float k_DomeDrop = -700.0f;
constexpr float k_DomeFlattening = 0.14f;
constexpr double k_SkyRadius = 14500.0, k_HighCloudRadius = 14000.0, k_LowCloudRadius = 12800.0;
constexpr int k_Slices = 16, k_Stacks = 16;
constexpr float k_DriftT = 0.35f;
constexpr float k_HighCloudDrift = 10.0f, k_LowCloudDrift = 12.2f;

GLUquadric* g_Quadric = nullptr;

// The three spheres, each compiled once into a display list: the quadric
// sends every band of a sphere as a draw of its own, 48 draws a sky, and a
// race frame draws the sky four times. The lists live as long as the
// render context; a context made afresh has none, and they are built again.
enum SkySphere { k_SkySphere, k_HighCloudSphere, k_LowCloudSphere, k_SkySphereCount };
constexpr double k_SphereRadii[] = {k_SkyRadius, k_HighCloudRadius, k_LowCloudRadius};
static_assert(std::size(k_SphereRadii) == k_SkySphereCount);
GLuint g_SphereLists = 0;

void DrawSphere(SkySphere sphere) {
  if (g_SphereLists == 0 || !glIsList(g_SphereLists)) {
    g_SphereLists = glGenLists(k_SkySphereCount);
    for (int i = 0; i < k_SkySphereCount; ++i) {
      glNewList(g_SphereLists + i, GL_COMPILE);
      gluSphere(SharedQuadric(), k_SphereRadii[i], k_Slices, k_Stacks);
      glEndList();
    }
  }
  glCallList(g_SphereLists + sphere);
}

void CloudLayer(SkySphere sphere, float drift) {
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glTranslatef(drift, 0.0f, 0.0f);
  glMatrixMode(GL_MODELVIEW);
  DrawSphere(sphere);
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

}  // namespace

GLUquadric* SharedQuadric() {
  if (!g_Quadric) {
    g_Quadric = gluNewQuadric();
    gluQuadricNormals(g_Quadric, GLU_SMOOTH);
    gluQuadricTexture(g_Quadric, GL_TRUE);
  }
  return g_Quadric;
}

SkyColours SkyColoursAt(float b) {
  return {{0.35f * b, 0.35f * b, 0.55f * b, 1.0f}, {0.4f * b, 0.4f * b, 0.4f * b, 0.2f}};
}

void DrawSkyDome(float brightness) {
  const float c = g_CloudScroll;
  const SkyColours colours = SkyColoursAt(brightness);
  glDisable(GL_CULL_FACE);
  glPushMatrix();
  glTranslatef(0.0f, k_DomeDrop, 0.0f);
  glScalef(1.0f, k_DomeFlattening, 1.0f);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glTranslatef(c, k_DriftT * c, 0.0f);
  glMatrixMode(GL_MODELVIEW);

  glDisable(GL_TEXTURE_2D);
  glColor4fv(colours.sky);
  DrawSphere(k_SkySphere);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glBindTexture(GL_TEXTURE_2D, UiTextureName(k_CloudTexture));
  glColor4fv(colours.clouds);
  CloudLayer(k_HighCloudSphere, k_HighCloudDrift * c);
  CloudLayer(k_LowCloudSphere, k_LowCloudDrift * c);

  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_CULL_FACE);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
