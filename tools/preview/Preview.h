// The preview command: velocade_preview BASE_FOLDER OUT_FOLDER [VIEW...]
// renders the generated data headless (under Xvfb) with simple lighting into
// PNG files, one or more per view, so the data can be judged by eye before the
// game's own renderer draws it. Each view lives in its own file and registers
// itself with PREVIEW_VIEW; with no view named, every view runs.
// Everything here runs on the one thread of the command, with its GL context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Gl.h"
#include "tools/framepng/FramePng.h"  // each view saves its picture with SaveFramebufferPng

struct PreviewContext {
  std::string base;    // the generated base/ folder
  std::string output;  // where the PNG files go
};

using PreviewViewFn = bool (*)(const PreviewContext& context);

struct PreviewViewRegistrar {
  PreviewViewRegistrar(const char* name, PreviewViewFn render);
};
#define PREVIEW_VIEW(name, function) static const PreviewViewRegistrar s_PreviewView_##function(name, function)

struct PreviewViewEntry {
  const char* name;
  PreviewViewFn render;
};
std::vector<PreviewViewEntry>& PreviewViews();

// ---- Models and textures ------------------------------------------------------

struct PreviewImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // bottom row first
};
// A TGA image as RGBA through the game's reader; false for a missing or bad file.
bool ReadPreviewTga(const std::string& path, PreviewImage& image);
GLuint UploadPreviewTexture(const PreviewImage& image);
// A texture from a file, cached by path; 0 when it cannot be read.
GLuint PreviewTexture(const std::string& path);

struct PreviewTriangle {
  float position[3][3];
  float normal[3][3];
  float s[3], t[3];  // t as GL samples it (1 - t of the file)
};
struct PreviewGroup {
  std::vector<PreviewTriangle> triangles;
  int material = -1;
};
struct PreviewMaterial {
  std::string texture, alphaMap;
  float transparency = 1.0f;
  GLuint textureId = 0;
};
struct PreviewModel {
  std::vector<PreviewGroup> groups;
  std::vector<PreviewMaterial> materials;
  bool loaded = false;
};
// Reads a model with the game's reader and loads its material textures from its folder.
PreviewModel LoadPreviewModel(const std::string& path);

// ---- Drawing ------------------------------------------------------------------

// Starts a picture of the given size: clears to the sky and sets a
// perspective camera looking from eye to target.
void BeginPreviewShot(int x, int y, int width, int height, const float eye[3], const float target[3],
                      float fovDegrees);
// Draws a model with the current model-view matrix. overrideTexture replaces
// every material's texture when non-zero; alpha blends it as glass.
void DrawPreviewModel(const PreviewModel& model, GLuint overrideTexture = 0, float alpha = 1.0f);
// A ground plate at height y around the origin.
void DrawPreviewGround(float y, float halfSize);
