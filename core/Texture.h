// Image files turned into GL 2D textures: the Texture record for interface
// and paint source images, and bare texture names for model materials.
//
// Everything that creates or deletes a texture runs on a thread whose GL
// context is current (the main thread, or the worker inside a loading job
// with the loader context, which shares textures with the main one); a record
// is used by one thread at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Gl.h"
#include "core/ImageDecode.h"

// One GL texture and its size. Global records and arrays of them are made
// before any context exists and outlive every context, so the record makes no
// GL call of its own when it goes away: owners call Release() while a context
// is current, and whatever is left at exit goes with the context.
class Texture {
 public:
  static constexpr uint32_t k_NoTexture = 0xFFFFFFFF;

  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads an uncompressed TGA and uploads it with all mipmap levels; filter
  // mode 0 filters minification trilinearly, mode 1 linearly from the base
  // level. A texture the record already holds is released only once the new
  // file has been read, so a failed load leaves the record as it was.
  bool LoadFromTga(const char* path, int filterMode);
  // Deletes the texture (nothing for a record that holds none) and forgets it.
  void Release();
  // The name to bind: 0 (no texture) while the record holds none.
  GLuint GlName() const { return id == k_NoTexture ? 0 : id; }

  uint32_t id = k_NoTexture;
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 0;
};

// Material textures: anisotropy as the settings say, trilinear filtering,
// repeat wrapping, and for TGA optional compression. 0 when the file cannot
// be read; no GL texture is created then.
GLuint CreateTgaTexture(const char* path, bool compress);
GLuint CreateBmpTexture(const char* path);

// Decoded file contents; nullopt for a null path or a missing or bad file.
// Any thread, no GL.
std::optional<DecodedImage> ReadTgaImage(const char* path);
std::optional<DecodedImage> ReadBmpImage(const char* path);

// The anisotropy a material texture is given: one below the driver's maximum
// (15 of 16), never below 1; 0 means the parameter is left alone, which is the
// case with the option off, without the extension or with a maximum below 1.
// The driver's largest anisotropy, 0 when it has no anisotropic filtering.
// Written once by the renderer's initialisation on the main thread, read by
// the material textures of the worker's loading jobs.
extern GLint g_MaxAnisotropy;

int MaterialAnisotropy(int anisotropicOn, int maxAnisotropy, bool extensionPresent);
