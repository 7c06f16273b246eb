#include "core/StandIns.h"

#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Worker.h"
#include "platform/Platform.h"

// ==== The race scene passes: reflection cube map, shadow map =====================

void UpdateCarReflectionCubeMap(bool) {}
void RenderShadowMap() {}

// ==== The trackside object and skid mark drawing ====================================

void DrawTracksideObjects() {}
void DrawSkidMarks() {}

// ==== The garage frame and its cameras ===========================================

void DrawGarageFrame() {}

