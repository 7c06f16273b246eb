// MilkShape 3D model files (.sbm): header, vertices, triangles, groups and
// materials; whatever follows the materials is not read. Any thread; the
// decoder makes no GL call.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/MeshModel.h"

class Ms3dModel : public MeshModel {
 public:
  // Reads the file into the model; false for a missing, oversized or bad
  // file, which leaves the model empty. Worker thread in loading jobs (the
  // model's old textures, if any, are deleted, so a GL context is current).
  bool LoadFromFile(const char* path) override;
};

// Decodes a whole file image into out. Every count and index is checked
// against the bytes present and the counts read; non-finite positions,
// normals, texture coordinates and material values are refused. On failure out is empty. Any GL
// names out held are forgotten, not deleted.
bool DecodeMs3d(const uint8_t* data, size_t size, MeshData& out);

// The largest model file read into memory; anything bigger is refused unread.
inline constexpr size_t k_MaxModelFileBytes = 16u << 20;
