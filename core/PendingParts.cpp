#include "core/PendingParts.h"

#include "core/Gl.h"

// ==== Renderer initialisation and render targets (issue 6) ===================

int32_t g_GlowTexWidth = 0, g_GlowTexHeight = 0;
int32_t g_MinimapTexWidth = 0, g_MinimapTexHeight = 0;
int32_t g_ShadowMapSize = 1024;

bool InitRenderer() { return true; }
void DeleteRenderTargets() {}
int g_MaxAnisotropy = 0;

// ==== View set-up (issue 10) ===================================================

void SetViewportAndProjection(int32_t width, int32_t height) {
  glViewport(0, 0, width, height > 0 ? height : 1);
}

// ==== Heavy vehicle (not yet assigned) ==========================================

void HeavyVehicle::ApplyForces(neRigidBodyController*) {}
