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

// The driver's integer maximum anisotropy, read once at initialisation (main
// thread, before any loading job); the material texture loaders read it.
extern int g_MaxAnisotropy;

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height);

// ==== Heavy vehicle (not yet assigned) ==========================================

class neRigidBodyController;

// The heavy vehicle's record, reduced to what its controller callback calls.
// Nothing gives a heavy vehicle a body, so nothing calls it.
struct HeavyVehicle {
  void ApplyForces(neRigidBodyController* controller);
};
