// The race frame and the full-screen post passes that the garage frame shares.
// Main thread only, render context current; the exception is g_ImpactFlash
// (simulation/Collisions.h), which the worker may set to 1 at any time.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/Gl.h"
#include "core/ScreenId.h"
#include "render/Shaders.h"

extern float g_FarPlane;      // far plane of the drawing projection (the race's, or the garage's)
extern float g_RaceFarPlane;  // 420: the race draws nothing beyond it
extern float g_HdrExposure;   // 0.31: the top of the range that glows
extern float g_HdrGamma;      // set by every bright pass
// 0..1 flash of the start countdown's beat, which darkens the bright pass;
// written by the heads-up display's countdown (main thread).
extern float g_CountdownPulse;

// Takes the tick's hand-over, releases the worker for the next tick
// (FlipFrameTaken), then draws the reflections, shadows and scene, the speed
// blur when it is on, the bright pass and the glow blur; the heads-up display
// (DrawRaceHud), which the frame's caller draws next, lays them on the screen.
// From the release on, only render copies are read.
void DrawRaceFrame();
// The scene's view: the race projection (far plane 420) and the render
// camera's look-at, the sun, the inverse view and the world's light and eye.
void SetUpRaceView();
// The frame's last steps alone: the speed blur when it is on, the bright
// pass of g_FinalSceneTex (or the blurred scene) and the glow blur.
void PostProcessRaceScene();
// The race frame's first step alone: every hand-over buffer of the tick into
// its render copy (the culling's lists first). Main thread, while the worker
// waits for g_FrameTaken.
void TakeRaceFrameHandover();

// Where a post pass reads from and which way a blur pass runs.
enum PostPassMode : int32_t {
  k_PostFromScreen = 0,  // a screen-size source
  k_PostFromGlow = 1,    // a glow-size source
  k_PostBlurAcross = 2,  // glow size, blurred along x
  k_PostBlurDown = 3,    // glow size, blurred along y
  k_PostPassModeCount = 4,
};

// Draws the rectangle texture `source` through `program` (Blur, Hdr or
// RadialBlur) into the glow-size rectangle texture `target`, and leaves the
// default framebuffer bound, a full-screen viewport, depth testing on, no
// program and the identity modelview. A pass without a framebuffer, source or
// target draws nothing but restores the same state.
void PostProcessPass(ShaderProgramId program, GLuint sourceTexture, GLuint targetTexture, int32_t mode);
// The four glow blur passes, across and down twice: the glow ends in g_GlowTex.
// Both leave the state PostProcessPass leaves.
void BlurGlow();
// The bright pass of the screen-size `sceneTexture` into g_GlowTex, then its
// blur, one pass after the other in the scene framebuffer.
void BrightPassAndGlow(GLuint sceneTexture);

// The bright pass's gamma (pure, any thread): 0.75 by default; on a menu
// screen it falls with the screen's transition; during the race (both screens
// the race) with the countdown pulse and the impact flash, and then the flash
// fades by 0.01 per tick of race drawing. The fade is a compare-exchange, so
// a flash the worker sets meanwhile is never lost.
float HdrPassGamma(ScreenId screen, ScreenId nextScreen, float uiTransition, float countdownPulse,
                   std::atomic<float>& impactFlash, float renderTick);
