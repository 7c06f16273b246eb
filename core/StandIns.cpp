#include "core/StandIns.h"

#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Worker.h"
#include "platform/Platform.h"

// ==== The race scene passes: reflection cube map, shadow map =====================

void UpdateCarReflectionCubeMap(bool) {}
void RenderShadowMap() {}
void RenderGarageShadowMap() {}

// ==== The garage frame behind the menus ===========================================

void DrawGarageFrame() {}
