// The in-memory mesh every 3D model of the game is held in: groups of
// triangles with a material each, the vertices they index and, once computed,
// a tangent frame per triangle corner.
//
// Threads: models are loaded (LoadFromFile, LoadMaterialTextures,
// ComputeTangents) and deleted on the worker thread inside loading jobs, or on
// the main thread; the Draw* functions run on the main thread only. The
// load-state handshake keeps the two apart, so a model is never drawn while
// it is being loaded or deleted. The physics set-up and the world quadtree read
// the triangles and vertices directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MeshVertex {
  float position[3] = {};
};

struct MeshTriangle {
  float vertexNormals[3][3] = {};  // one normal per corner
  float s[3] = {};
  float t[3] = {};                 // 1 - t of the file, so t = 0 is the bottom row of a texture
  int32_t vertexIndices[3] = {};   // always below numVertices
  float tangent[3] = {};           // direction of growing s over the triangle
  float binormal[3] = {};          // direction of growing t
};

struct MeshGroup {
  int32_t materialIndex = -1;  // negative: no material; otherwise below numMaterials
  int32_t numTriangles = 0;
  std::unique_ptr<int32_t[]> triangleIndices;  // each below numTriangles
};

struct MeshMaterial {
  float ambient[4] = {};
  float diffuse[4] = {};
  float specular[4] = {};
  float emissive[4] = {};
  float shininess = 0.0f;
  float transparency = 1.0f;  // 1 is opaque; up to 0.5 blinks in the menus
  uint32_t texture = 0;       // GL texture names, 0 = none; given by LoadMaterialTextures
  uint32_t alphaMap = 0;      // bump-mapped models carry their normal map here
  std::string textureFile;    // bare file names, may be empty
  std::string alphaMapFile;
};

// Everything a model file holds, with no GL resource of its own; the decoders
// fill it without a context.
struct MeshData {
  // One entry per triangle corner in drawing order: groups in order, the
  // triangles of each group in list order, corners 0, 1, 2. A triangle listed
  // by two groups has two sets of entries. Empty until ComputeTangents.
  std::unique_ptr<std::array<float, 3>[]> cornerTangents;
  std::unique_ptr<std::array<float, 3>[]> cornerBinormals;
  int32_t numCorners = 0;  // entries in each corner array
  int32_t numGroups = 0;
  std::unique_ptr<MeshGroup[]> groups;
  int32_t numMaterials = 0;
  std::unique_ptr<MeshMaterial[]> materials;
  int32_t numTriangles = 0;
  std::unique_ptr<MeshTriangle[]> triangles;
  int32_t numVertices = 0;
  std::unique_ptr<MeshVertex[]> vertices;
};

// The override texture of DrawBumpMapped that keeps each material's own.
inline constexpr uint32_t k_MaterialOwnTexture = 0xFFFFFFFF;

// Where the bound lamp program takes its three lamp settings (the program
// record's locations; -1 sets nothing).
struct LampUniforms {
  int32_t refInt = -1;
  int32_t glassAlpha = -1;
  int32_t lightNow = -1;
};

// A model that never loaded, or whose file was rejected, is empty and draws
// nothing. Deleting a model deletes its material textures, so it happens
// where a GL context is current.
class MeshModel : public MeshData {
 public:
  MeshModel() = default;
  MeshModel(const MeshModel&) = delete;
  MeshModel& operator=(const MeshModel&) = delete;
  virtual ~MeshModel();
  virtual bool LoadFromFile(const char* path) = 0;

  // Deletes the material textures and empties the model.
  void Clear();

  // Gives every material its texture and alpha map from folder (which ends
  // with a slash): names containing ".tga" through the TGA loader, others
  // through the BMP loader; an empty or unreadable name gives 0.
  void LoadMaterialTextures(const char* folder);
  // Fills the per-corner frames and each triangle's tangent and binormal.
  void ComputeTangents();
  // Puts the corner stream the lit draws send (position, normal, texture
  // coordinate, tangent, binormal; groups in order, zero frames before
  // ComputeTangents) into one static vertex buffer. The loaders build it after
  // the tangents, in their job's context; a model first drawn without one
  // builds it then. Clear deletes it.
  void BuildVertexBuffer();
  bool HasVertexBuffer() const { return vertexBuffer_ != 0; }

  // Immediate-mode drawing with the caller's program, blending and matrices;
  // translucent materials blink with the menu pulse.
  void DrawTextured() const;
  // Positions alone, from the buffer, binding nothing: for depth passes.
  void DrawPositions() const;
  // Normal map on unit 2, colour on unit 0 (overrideTexture, or each
  // material's own for k_MaterialOwnTexture), tangent and binormal as the
  // texture coordinates of units 1 and 2, for groups whose material has both
  // textures; other groups draw with the bindings before them. Draws nothing
  // before ComputeTangents.
  void DrawBumpMapped(uint32_t overrideTexture) const;
  // The vertex stream of DrawBumpMapped without binding anything.
  void DrawWithTangents() const;
  // A car's lamp model under the bound Light program: groups 0, 1 and 2 glow
  // with the three levels, later groups are glass that reflects.
  void DrawLampMeshes(float lamp0, float lamp1, float lamp2, const LampUniforms& uniforms) const;

 private:
  // What the buffer's arrays carry in one draw.
  enum class Stream { Positions, Lit, LitWithTangents };

  // Deletes every material texture and zeroes its name; the model keeps its mesh.
  void DeleteMaterialTextures();
  void UploadVertexBuffer() const;
  void DeleteVertexBuffer() const;
  void EmitBumpGroups(bool bindTextures, uint32_t overrideTexture) const;
  // Binds the buffer (building it first if need be) with the stream's arrays
  // on; EndStream turns them off and unbinds it.
  void BeginStream(Stream stream) const;
  void EndStream() const;
  void DrawGroup(int32_t group) const;

  // Main-thread drawing may build the buffer of a model the loaders did not.
  mutable uint32_t vertexBuffer_ = 0;
  mutable std::vector<int32_t> groupFirstCorner_;  // numGroups + 1 entries once built
};
