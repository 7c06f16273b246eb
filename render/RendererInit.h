// The one-time set-up of the OpenGL side of the game: which features the
// driver offers, every render target, the fixed GL state and the eight shader
// programs. Main thread only, with the main context current.
#pragma once

#include <string>

#include "core/Gl.h"

// What the driver offers, decided from its extension string (a looked-up
// entry point is never null on Linux, so the string is what counts). Written
// once by InitRenderer; read by the passes that have a fallback.
struct GlFeatures {
  bool framebufferObject = false;
  bool framebufferMultisample = false;
  bool framebufferBlit = false;
  bool occlusionQuery = false;
  bool colorBufferFloat = false;  // colour clamping can be switched off
  bool textureFloat = false;
  bool textureRectangle = false;
  bool anisotropicFiltering = false;
  bool multitexture = false;
  bool textureEnvCombine = false;
  bool shaderObjects = false;
  bool vertexShader = false;
  bool fragmentShader = false;
  bool shadingLanguage100 = false;
};
extern GlFeatures g_GlFeatures;

extern GLenum g_LastGlError;   // the error that stopped the initialisation, else 0

// The extension string with every blank turned into a newline: one name a line.
std::string ExtensionList(const char* extensions);
// True when one line of list (as ExtensionList makes it) equals name exactly;
// a line ends at a newline or at the end of the list.
bool IsExtensionInList(const char* list, const char* name);
GlFeatures FeaturesFromExtensions(const char* extensions);

// The sample count the scene targets are made with: the setting, at most the
// driver's maximum, and 0 when the driver cannot make and resolve multisample
// targets.
int ClampAntiAliasSamples(int requested, bool canMultisample, int maxSamples);
// The edge of the shadow depth texture: the setting within 16..maxTextureSize.
int ClampShadowMapSize(int size, int maxTextureSize);

// True when the driver has both multitexturing and the combine environment.
bool InitMultitexture();

// Builds everything once, before the main loop. Ends the process itself when
// the driver has no framebuffer objects or the window framebuffer is unusable;
// returns false (the caller shows "Initialization Failed.") when something else
// the game draws with is missing, a GL error is left pending, or a shader
// program cannot be built. Everything it could build stays usable.
bool InitRenderer();
