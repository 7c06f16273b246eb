// The layers every menu screen stands on: the garage scene image with its
// glow, the rebuild overlay, the dimming glow and the scrolling band pair.
// The dialog and result screens draw a glow overlay and the band pair again
// over their own backdrop. Main thread, inside the interface projection.
#pragma once

#include <cstdint>

// The background composition of one menu frame, from the scene image to the
// band pair; it also keeps the screen snapshot the rebuild overlay shows.
void ComposeMenuBackdrop();
// A screen-size scene image (rectangle texture) over the whole space, then the
// glow added on top: the base of every menu frame and of the race display.
void DrawSceneAndGlow(uint32_t sceneTexture);
// The garage glow over the whole space in white at the given alpha.
void DrawGlowOverlay(float alpha);
// The two scrolling bands at the top and the bottom of the screen, in white
// at the given alpha.
void DrawBandPair(float alpha);
