// MilkShape 3D model files (.sbm) as the game's reader takes them: header,
// vertices, triangles, groups and materials, nothing after the materials.
// Plain data and functions without shared state: any thread may call them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Ms3dVertexOut {
  std::array<float, 3> position{};
  int8_t boneId = -1;
};

struct Ms3dTriangleOut {
  std::array<uint16_t, 3> vertexIndices{};
  std::array<std::array<float, 3>, 3> normals{};  // one per corner
  std::array<float, 3> s{};
  std::array<float, 3> t{};  // as stored in the file; the game's reader keeps 1 - t
  uint8_t smoothingGroup = 1;
  uint8_t groupIndex = 0;
};

struct Ms3dGroupOut {
  std::string name;
  std::vector<uint16_t> triangleIndices;
  int8_t materialIndex = -1;  // -1: no material
};

struct Ms3dMaterialOut {
  std::string name;
  std::array<float, 4> ambient{0.2f, 0.2f, 0.2f, 1.0f};
  std::array<float, 4> diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  std::array<float, 4> specular{0.0f, 0.0f, 0.0f, 1.0f};
  std::array<float, 4> emissive{0.0f, 0.0f, 0.0f, 1.0f};
  float shininess = 0.0f;
  float transparency = 1.0f;  // 1 is opaque
  std::string texture;        // bare file names, at most 127 characters
  std::string alphaMap;
};

struct Ms3dModelOut {
  int32_t version = 4;
  std::vector<Ms3dVertexOut> vertices;
  std::vector<Ms3dTriangleOut> triangles;
  std::vector<Ms3dGroupOut> groups;
  std::vector<Ms3dMaterialOut> materials;
};

std::vector<uint8_t> EncodeMs3d(const Ms3dModelOut& model);
bool WriteMs3d(const std::string& path, const Ms3dModelOut& model);
