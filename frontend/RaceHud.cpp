#include "frontend/RaceHud.h"

#include "core/Settings.h"
#include "frontend/Backdrop.h"
#include "frontend/RaceFinishOverlay.h"
#include "frontend/UiDraw.h"
#include "render/RenderTargets.h"

// ==== Stand-in until the heads-up display lands: the scene, its glow and the
// finish overlay only ====
void DrawRaceHud() {
  BeginInterfaceProjection();
  DrawSceneAndGlow(g_MotionBlurOn == 1 ? g_MotionBlurTex : g_FinalSceneTex);
  EndInterfaceProjection();
  DrawRaceFinishOverlay();
}
