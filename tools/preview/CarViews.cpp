// Views of the cars: each family in its default paint from four sides, sheets
// of every body kit, spoiler, hood, optics and frame on every family, the
// wheels, and a sheet of vinyls.
#include <algorithm>
#include <cmath>
#include <map>

#include "frontend/CarCatalogue.h"
#include "tools/gen/cars/CarShape.h"
#include "tools/preview/CarViews.h"

namespace {

// Loads a model on first request and keeps it for the run. The returned reference stays good while
// more models are added, because std::map does not move its elements. A failed load is kept too,
// as a model with loaded false, and is not tried again.
const PreviewModel& Model(const std::string& path) {
  static std::map<std::string, PreviewModel> cache;
  auto found = cache.find(path);
  if (found == cache.end()) found = cache.emplace(path, LoadPreviewModel(path)).first;
  return found->second;
}

}  // namespace

PreviewPaint DefaultPaint(int family) {
  // Both tables have six rows, so family must be 0 to 5.
  static constexpr float k_Body[6][3] = {{0.75f, 0.08f, 0.06f}, {0.1f, 0.25f, 0.6f}, {0.95f, 0.6f, 0.05f},
                                         {0.85f, 0.85f, 0.82f}, {0.1f, 0.45f, 0.2f}, {0.15f, 0.15f, 0.17f}};
  static constexpr float k_Accent[6][3] = {{0.1f, 0.1f, 0.1f}, {0.8f, 0.8f, 0.8f}, {0.1f, 0.1f, 0.1f},
                                           {0.7f, 0.1f, 0.1f}, {0.85f, 0.85f, 0.8f}, {0.9f, 0.5f, 0.05f}};
  PreviewPaint paint;
  // Area 5 takes the accent colour on odd families; everything else takes the body colour. Family
  // 1 gets 0.8, 0.8, 0.8 in area 5 and 0.1, 0.25, 0.6 in the other six.
  for (int z = 0; z < 7; ++z)
    for (int c = 0; c < 3; ++c) paint.colour[z][c] = (z == 5 && family % 2 ? k_Accent : k_Body)[family][c];
  return paint;
}

void DrawCar(const PreviewContext& context, const CarChoice& car) {
  const std::string folder = context.base + "/cars/" + std::to_string(car.family) + "/";
  const std::string wheels = context.base + "/cars/wheels/";
  const PreviewPaintTextures paint = BakePreviewPaint(context.base, car.family, car.hood, car.kit, car.paint);
  InitCarCatalogueTables();
  // As used below, g[0] and g[1] set the front and rear axle positions, g[2] and g[3] widen the
  // front and rear track, and g[4] and g[5] scale the front and rear wheels.
  const float* g = g_CarWheelGeometry[car.family];
  // A table value of 1.67 becomes 0.77 here. The rear value is negated, which puts that axle at
  // negative x.
  const float frontX = g[0] / 1.67f * 0.77f, rearX = -g[1] / 1.67f * 0.77f;
  struct WheelPose {
    float x, y, z, camber, steer, scale;
    bool mirrored;
  };
  // The height term follows the scale so that a wheel of radius 0.5 keeps its lowest point at
  // -0.99: at scale 1.1 the centre rises from -0.49 to -0.44 while the radius grows to 0.55.
  const WheelPose poses[4] = {
      {rearX, -0.49f + (g[5] - 1) / 2, 1.09f + g[3], -2.0f, 0.0f, g[5], false},
      {rearX, -0.49f + (g[5] - 1) / 2, -1.09f - g[3], 2.0f, 0.0f, g[5], true},
      {frontX, -0.49f + (g[4] - 1) / 2, 1.09f + g[2], -5.0f, -25.0f, g[4], false},
      {frontX, -0.49f + (g[4] - 1) / 2, -1.09f - g[2], 5.0f, -25.0f, g[4], true}};
  for (const WheelPose& w : poses) {
    glPushMatrix();
    glTranslatef(w.x, w.y, w.z);
    // A half turn about x points the model's +z side towards -z, so one wheel model serves both
    // sides of the car.
    if (w.mirrored) glRotatef(-180.0f, 1, 0, 0);
    glRotatef(w.mirrored ? -w.camber : w.camber, 1, 0, 0);
    glRotatef(w.steer, 0, 1, 0);
    // The inner push keeps the scale on the wheel alone; the brake disk and support are drawn at
    // their own size in the same pose.
    glPushMatrix();
    glScalef(w.scale, w.scale, w.scale);
    DrawPreviewModel(Model(wheels + "wheel" + std::to_string(car.rims) + ".sbm"));
    glPopMatrix();
    DrawPreviewModel(Model(wheels + "brake_disk.sbm"));
    DrawPreviewModel(Model(wheels + "support.sbm"));
    glPopMatrix();
  }
  // The family's shift along x applies to the body parts only, since the wheels above were placed
  // without it.
  glPushMatrix();
  glTranslatef(k_CarBodyShiftX[car.family], 0.0f, 0.0f);
  auto part = [&](const std::string& name, GLuint texture = 0, float alpha = 1.0f) {
    DrawPreviewModel(Model(folder + name), texture, alpha);
  };
  part("car.sbm", paint.body);
  part("kovsh" + std::to_string(car.hood) + ".sbm", paint.hood);
  part("obves" + std::to_string(car.kit) + ".sbm", paint.kit);
  part("krilo" + std::to_string(car.spoiler) + ".sbm");
  part("rama" + std::to_string(car.frame) + ".sbm");
  part("optika" + std::to_string(car.optics) + ".sbm");
  part("pilot.sbm", PreviewTexture(context.base + "/textures/tex10.tga"));  // as the game draws the driver
  // Glass is blended, so it is drawn after the opaque parts that have to show through it.
  part("glass_car.sbm", 0, 0.6f);
  part("glass_optika" + std::to_string(car.optics) + ".sbm", 0, 0.35f);
  glPopMatrix();
}

namespace {

struct Shot {
  float eye[3], target[3], fov;
};

constexpr Shot k_FrontQuarter{{7.5f, 3.2f, 8.5f}, {0.2f, 0.0f, 0.0f}, 36.0f};
constexpr Shot k_RearQuarter{{-8.0f, 3.4f, -7.5f}, {0.0f, 0.0f, 0.0f}, 36.0f};
constexpr Shot k_Side{{0.0f, 0.6f, 14.0f}, {0.0f, 0.0f, 0.0f}, 36.0f};
// The eye stands 0.01 off the vertical axis, since looking straight down would be parallel to a
// y-up vector and leave the camera's sideways axis undefined.
constexpr Shot k_Top{{0.01f, 16.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 36.0f};
constexpr Shot k_Front{{9.5f, 1.0f, 2.5f}, {2.5f, 0.1f, 0.0f}, 30.0f};

// The camera has to be set first, and the ground goes before the car so that the blended glass has
// it behind.
void RenderShot(const PreviewContext& context, const CarChoice& car, const Shot& shot, int x, int y, int w, int h) {
  BeginPreviewShot(x, y, w, h, shot.eye, shot.target, shot.fov);
  DrawPreviewGround(k_CarGroundY, 9.0f);
  DrawCar(context, car);
}

CarChoice DefaultCar(int family) {
  CarChoice car;
  car.family = family;
  // Families 0 and 3 carry spoiler 3 and the rest option 0. Rims follow the family number, and the
  // other parts stay at option 0.
  car.spoiler = family % 3 == 0 ? 3 : 0;
  car.rims = family;
  car.paint = DefaultPaint(family);
  return car;
}

bool FamilyViews(const PreviewContext& context) {
  bool ok = true;
  for (int family = 0; family < k_CarShapeFamilies; ++family) {
    const CarChoice car = DefaultCar(family);
    constexpr int w = 800, h = 500;
    // Framebuffer y grows upwards, so y = h is the top row of the two by two picture.
    RenderShot(context, car, k_FrontQuarter, 0, h, w, h);
    RenderShot(context, car, k_RearQuarter, w, h, w, h);
    RenderShot(context, car, k_Side, 0, 0, w, h);
    RenderShot(context, car, k_Top, w, 0, w, h);
    // The save stands left of && so that it still runs after an earlier family has failed.
    ok = SaveFramebufferPng(context.output + "/car_family" + std::to_string(family) + ".png", 2 * w, 2 * h) && ok;
  }
  return ok;
}
PREVIEW_VIEW("cars", FamilyViews);

// One sheet per part kind: a row per family, a column per option.
bool PartSheet(const PreviewContext& context, const char* name, int options, int first,
               void (*choose)(CarChoice&, int), const Shot& shot) {
  // options is one past the last option drawn and must be greater than first, or the division
  // below has no columns to divide by. Spoilers run from 1 to 8, which makes 8 columns of 255 by
  // 170; six kits stay at the 300 limit.
  const int columns = options - first;
  const int w = std::min(300, 2040 / columns), h = w * 2 / 3;  // within the drawing target
  for (int family = 0; family < k_CarShapeFamilies; ++family)
    for (int k = first; k < options; ++k) {
      CarChoice car = DefaultCar(family);
      // Clears the spoiler some families have by default, so the sheet varies one part only. It
      // must come before choose, which sets the spoiler itself on the spoiler sheet.
      car.spoiler = 0;
      choose(car, k);
      RenderShot(context, car, shot, (k - first) * w, (k_CarShapeFamilies - 1 - family) * h, w, h);
    }
  return SaveFramebufferPng(context.output + "/car_" + name + ".png", columns * w, k_CarShapeFamilies * h);
}

bool PartViews(const PreviewContext& context) {
  // The lambdas capture nothing, which is what lets them convert to PartSheet's plain function
  // pointer.
  bool ok = PartSheet(context, "kits", 6, 0, [](CarChoice& c, int k) { c.kit = k; }, k_FrontQuarter);
  ok = PartSheet(context, "spoilers", 9, 1, [](CarChoice& c, int k) { c.spoiler = k; }, k_RearQuarter) && ok;
  ok = PartSheet(context, "hoods", 6, 0, [](CarChoice& c, int k) { c.hood = k; }, k_FrontQuarter) && ok;
  ok = PartSheet(context, "optics", 10, 0, [](CarChoice& c, int k) { c.optics = k; }, k_Front) && ok;
  ok = PartSheet(context, "optics_rear", 10, 0, [](CarChoice& c, int k) { c.optics = k; },
                 Shot{{-9.5f, 1.2f, 2.5f}, {-2.5f, 0.1f, 0.0f}, 30.0f}) && ok;
  ok = PartSheet(context, "frames", 4, 1, [](CarChoice& c, int k) { c.frame = k; },
                 Shot{{3.0f, 6.5f, 7.0f}, {-0.3f, 0.2f, 0.0f}, 36.0f}) && ok;
  return ok;
}
PREVIEW_VIEW("car_parts", PartViews);

bool WheelViews(const PreviewContext& context) {
  constexpr int size = 300;
  const std::string wheels = context.base + "/cars/wheels/";
  const Shot shot{{0.9f, 0.5f, 1.6f}, {0.0f, 0.0f, 0.0f}, 38.0f};
  for (int i = 0; i < 15; ++i) {
    const int column = i % 5, row = 2 - i / 5;
    BeginPreviewShot(column * size, row * size, size, size, shot.eye, shot.target, shot.fov);
    // Cells 0 to 10 show a wheel with its disk and support, 11 the support alone and 12 the disk
    // alone; 13 and 14 only get the cleared background.
    if (i < 11) {
      DrawPreviewModel(Model(wheels + "brake_disk.sbm"));
      DrawPreviewModel(Model(wheels + "support.sbm"));
      DrawPreviewModel(Model(wheels + "wheel" + std::to_string(i) + ".sbm"));
    } else if (i < 13) {
      DrawPreviewModel(Model(wheels + (i == 11 ? "support.sbm" : "brake_disk.sbm")));
    }
  }
  return SaveFramebufferPng(context.output + "/wheels.png", 5 * size, 3 * size);
}
PREVIEW_VIEW("wheels", WheelViews);

bool VinylViews(const PreviewContext& context) {
  constexpr int w = 340, h = 230;
  for (int i = 0; i < 24; ++i) {
    CarChoice car = DefaultCar(i % 6);
    // Steps through every fifth vinyl, from 1 to 116 at i = 23, with the same number on top and
    // side. The family equals the column, so each column keeps one car.
    car.paint.topVinyl = 1 + i * 5;
    car.paint.sideVinyl = 1 + i * 5;
    const int column = i % 6, row = 3 - i / 6;
    RenderShot(context, car, Shot{{6.5f, 5.5f, 8.0f}, {0.0f, -0.2f, 0.0f}, 38.0f}, column * w, row * h, w, h);
  }
  return SaveFramebufferPng(context.output + "/car_vinyls.png", 6 * w, 4 * h);
}
PREVIEW_VIEW("vinyls", VinylViews);

}  // namespace
