// The sun's glare: an occlusion query asks each frame whether any of a small
// sprite at the sun passes the depth of the scene, and an orange glow builds
// up while it does and dies away while it does not. The answer is read a
// frame later, when it is there without waiting.
//
// Main thread, last step of the race scene's final pass (no program bound).
// Reads g_FrameTicks (the worker's tick writes it) as one whole value.
#pragma once

#include <cstdint>

extern uint32_t g_SunQuerySamples;  // samples of the sun sprite that passed in the frame before the last glare
extern float g_SunGlare;            // 0..1, kept between frames and races

// Pure: the glare after a frame of `ticks`: up 0.02 a tick while the sun is
// seen (0 to 1 in 50 ticks), down 0.01 while hidden (1 to 0 in 100), within 0..1.
float NextSunGlare(float glare, bool sunSeen, float ticks);

// Moves the glare by the sun's visibility the last frame's test found, tests
// it against this frame's depth for the next frame and draws the glare twice
// over the picture; restores the race projection and view. Without occlusion
// queries (g_SunQuery 0), and in the first frame after they are made, the
// sun counts as hidden; so does it the frame after one whose test sprite lay
// wholly outside the view, which sends no test.
void DrawSunGlare();
