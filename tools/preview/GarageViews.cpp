// Preview of the garage: the showroom from three of the menu cameras, with
// the first car family on the turntable in its garage pose.
#include <cmath>

#include "tools/preview/CarViews.h"
#include "tools/preview/Preview.h"

namespace {

constexpr int k_ShotW = 800, k_ShotH = 600;

// The garage camera: eye on the orbit, looking just past the car's origin.
void GarageShot(int x, int y, float elevation, float yaw, float distance) {
  const float e = elevation / 57.2957f, a = yaw / 57.2957f;
  float ey = 0.5f, ez = -(11.5f + distance);
  const float y1 = std::cos(e) * ey - std::sin(e) * ez, z1 = std::cos(e) * ez + std::sin(e) * ey;
  const float eye[3] = {std::sin(a) * z1, y1, std::cos(a) * z1};
  float t[3] = {-eye[0], -eye[1] - 4.5f, -eye[2]};
  const float tl = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  for (float& c : t) c /= tl;
  float side[3] = {t[2], 0, -t[0]};  // up x t with up = (0, 1, 0)
  const float sl = std::sqrt(side[0] * side[0] + side[2] * side[2]);
  const float target[3] = {t[0] + 1.4f * side[0] / sl, t[1], t[2] + 1.4f * side[2] / sl};
  BeginPreviewShot(x, y, k_ShotW, k_ShotH, eye, target, 30.0f);
}

bool GarageView(const PreviewContext& context) {
  const std::string garage = context.base + "/garage/";
  const PreviewModel hall = LoadPreviewModel(garage + "garage.sbm"), turntable = LoadPreviewModel(garage + "special.sbm");
  const PreviewModel floor = LoadPreviewModel(garage + "ground.sbm");
  const PreviewModel cutouts = LoadPreviewModel(garage + "transparency.sbm");
  if (!hall.loaded || !turntable.loaded || !floor.loaded || !cutouts.loaded) return false;
  CarChoice car;
  car.paint = DefaultPaint(car.family);
  const struct {
    float elevation, yaw, distance;
  } views[] = {{8, 240, 2.3f}, {0, 284, -0.5f}, {16, 226, 2.3f}, {7, 59, 2.3f}};
  for (int i = 0; i < 4; ++i) {
    GarageShot((i % 2) * k_ShotW, (1 - i / 2) * k_ShotH, views[i].elevation, views[i].yaw, views[i].distance);
    DrawPreviewModel(floor);
    DrawPreviewModel(turntable);
    DrawPreviewModel(hall);
    DrawCar(context, car);
    glDisable(GL_CULL_FACE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    DrawPreviewModel(cutouts);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_CULL_FACE);
  }
  return SaveFramebufferPng(context.output + "/garage.png", 2 * k_ShotW, 2 * k_ShotH);
}

}  // namespace

PREVIEW_VIEW("garage", GarageView);
