#include "frontend/FrontEnd.h"

#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/SoundTable.h"
#include "frontend/Backdrop.h"
#include "frontend/CarCatalogue.h"
#include "frontend/GarageRedraw.h"
#include "frontend/ScreenBlocks.h"
#include "frontend/ScreenFlow.h"
#include "frontend/TitleScreen.h"
#include "frontend/UiDraw.h"
#include "platform/Platform.h"
#include "render/Font.h"
#include "render/GarageFrame.h"
#include "render/PaintCompositor.h"

uint8_t g_WaitingForKey = 0;
uint8_t g_QuitRequested = 0;
int32_t g_KeyBindingsEdit[k_ControlCount] = {};

namespace {

constexpr int k_CursorTexture = 29;
constexpr float k_CursorSize = 20.0f;

void PlayArrivalSound() {
  if (TakeArrivalSound() && g_SoundOn) g_SoundMenu7.Play();
}

// The scene behind the menus; the pause and finish screens keep the frozen
// race image, the loading screen and a running rebuild the last garage image.
// A frame that keeps the last image on a slow machine still moves the camera.
void DrawGarageSceneIfShown(float ticks) {
  ScreenId screen = g_Screen.load();
  if (screen == ScreenId::Pause || screen == ScreenId::Race || screen == ScreenId::Loading ||
      screen == ScreenId::Finish)
    return;
  if (!LoaderIdle()) return;
  GarageCameraFrame frame;
  frame.ticks = ticks;
  frame.screen = screen;
  frame.nextScreen = g_NextScreen.load();
  frame.screenFade = g_ScreenFade;
  frame.rebuildFade = g_CarRebuildFade;
  if (g_GarageRedrawPace.DrawThisFrame(PlatformMilliseconds()))
    DrawGarageFrame(frame);
  else
    UpdateGarageCamera(frame);
}

void RunScreenBlock() {
  if (ScreenBlock block = ScreenBlockFor(g_Screen.load())) block();
}

// Widgets see the position mapped at the end of the previous frame.
void MapMouseAndDrawCursor() {
  InterfacePoint mouse = MapCursorToInterface(g_CursorPos, g_ScreenMode);
  g_MouseX = mouse.x;
  g_MouseY = mouse.y;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1, 1, 1, 1);
  BindUiTexture(k_CursorTexture);
  float left = static_cast<float>(g_MouseX);
  float bottom = k_InterfaceHeight - k_CursorSize - static_cast<float>(g_MouseY);
  DrawQuad(left, bottom, left + k_CursorSize, bottom + k_CursorSize);
}

}  // namespace

void FrontEndFrame() {
  float ticks = g_FrameTicks.load(std::memory_order_relaxed);
  g_UiClock += 0.01f * ticks;
  if (g_Screen.load() == ScreenId::Title) {
    TitleFrame(ticks);
    return;
  }
  AdvanceScreenFade(ticks);
  UpdateUiEasing();
  g_TextAlpha = g_UiAlpha;
  glColor4f(1, 1, 1, 1);
  PollPaintBake(BakeCarPaint);
  PlayArrivalSound();
  DrawGarageSceneIfShown(ticks);

  BeginInterfaceProjection();
  ComposeMenuBackdrop();
  RunScreenBlock();

  RequestCarReloadIfChanged();
  DecayCarRebuildFade(ticks);
  g_TextAlpha = 1;
  MapMouseAndDrawCursor();
  EndInterfaceProjection();
}
