// Stand-ins for what other parts of the game provide until their code lands.
// Each block belongs to one owner, who deletes it and points the includes at
// the real header. Nothing here does real work.
#pragma once

#include <cstdint>

// ==== Renderer initialisation and render targets (issue 6) ===================

extern int32_t g_GlowTexWidth, g_GlowTexHeight;
extern int32_t g_MinimapTexWidth, g_MinimapTexHeight;
extern int32_t g_ShadowMapSize;

bool InitRenderer();
// Deletes the render textures, framebuffers and renderbuffers (main thread,
// render context current).
void DeleteRenderTargets();

// ==== Models and interface textures (issue 4) =================================

class MeshModel {
 public:
  MeshModel() = default;
  virtual ~MeshModel() = default;
  void LoadMaterialTextures(const char* folder);
  void ComputeTangents();
};

class Ms3dModel : public MeshModel {
 public:
  virtual bool LoadFromFile(const char* path);
};

// Interface textures; font 1's atlas is entry 8, font 2's entry 0.
struct Texture {
  uint32_t id = 0xFFFFFFFF;
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 0;
};
extern Texture g_UiTextures[61];

void LoadUiTexturesLate();
void LoadObjectModels();
void DestroyUiTextures();

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height);

// ==== Heavy vehicle (not yet assigned) ==========================================

class neRigidBodyController;

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};
