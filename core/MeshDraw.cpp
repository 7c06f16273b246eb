/*
 * Loads a model's material textures and draws its groups, either corner by corner in immediate
 * mode or from the vertex buffer. DrawTextured binds each material's colour texture and may shift
 * its t by the menu pulse. The bump-mapped and lamp draws wrap their groups in BeginStream and
 * EndStream, and switch texture unit 2 off again afterwards. Shaders, blending and matrices are
 * left to the caller.
 */
#include "core/MeshDraw.h"

#include "core/FileBytes.h"
#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "core/MeshModel.h"
#include "core/Settings.h"
#include "core/Texture.h"

namespace {

constexpr size_t k_MaxTexturePathChars = 255;

// Gives 0 without trying a loader when the name is refused. The compression setting reaches the
// TGA loader alone.
GLuint LoadMaterialTexture(const char* folder, const std::string& name) {
  const std::string path = MaterialTexturePath(folder ? folder : "", name);
  if (path.empty()) return 0;
  return IsTgaTextureName(name) ? CreateTgaTexture(path.c_str(), g_CompressTextures != 0)
                                : CreateBmpTexture(path.c_str());
}

void EmitCorner(const MeshData& model, const MeshTriangle& tri, int corner, float tOffset) {
  glNormal3fv(tri.vertexNormals[corner]);
  glTexCoord2f(tri.s[corner], tri.t[corner] + tOffset);
  glVertex3fv(model.vertices[tri.vertexIndices[corner]].position);
}

void EmitGroup(const MeshData& model, const MeshGroup& group, float tOffset) {
  glBegin(GL_TRIANGLES);
  for (int32_t i = 0; i < group.numTriangles; ++i) {
    const MeshTriangle& tri = model.triangles[group.triangleIndices[i]];
    for (int corner = 0; corner < 3; ++corner) EmitCorner(model, tri, corner, tOffset);
  }
  glEnd();
}

// Null for a group without a material, so callers must test it before use.
const MeshMaterial* GroupMaterial(const MeshData& model, const MeshGroup& group) {
  return group.materialIndex >= 0 ? &model.materials[group.materialIndex] : nullptr;
}

void SetUniform(GLint location, float value) {
  if (location >= 0) glUniform1f(location, value);
}

// The normal map goes on unit 2 and the colour on unit 0, which is left active
// for the corners that follow.
void BindBumpTextures(uint32_t normalMap, uint32_t colour) {
  glActiveTexture(GL_TEXTURE2);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, normalMap);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, colour);
}

// Unit 2 off again, so later plain draws sample unit 0 alone.
void UnbindBumpTextures() {
  glActiveTexture(GL_TEXTURE2);
  glDisable(GL_TEXTURE_2D);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_TEXTURE_2D);
}

}  // namespace

std::string MaterialTexturePath(const std::string& folder, const std::string& name) {
  if (!IsNameInsideFolder(name) || folder.size() + name.size() > k_MaxTexturePathChars) return {};
  return folder + name;
}

bool IsTgaTextureName(const std::string& name) { return name.find(".tga") != std::string::npos; }

// At transparency 0.5 a sine of -0.2 gives 0.5, while a sine of 0 or a transparency of 0.6 gives
// 0.
float PulseTextureOffset(float transparency, float pulseSine) {
  return transparency <= 0.5f && pulseSine < 0.0f ? 0.5f : 0.0f;
}

void MeshModel::LoadMaterialTextures(const char* folder) {
  // The old names must go first; overwriting them below would leak their textures.
  DeleteMaterialTextures();
  for (int32_t i = 0; i < numMaterials; ++i) {
    MeshMaterial& mat = materials[i];
    mat.texture = LoadMaterialTexture(folder, mat.textureFile);
    mat.alphaMap = LoadMaterialTexture(folder, mat.alphaMapFile);
  }
}

// A group without a material is drawn with whatever texture is bound at that point and with no
// pulse shift.
void MeshModel::DrawTextured() const {
  for (int32_t g = 0; g < numGroups; ++g) {
    const MeshMaterial* mat = GroupMaterial(*this, groups[g]);
    float offset = 0.0f;
    if (mat) {
      glBindTexture(GL_TEXTURE_2D, mat->texture);
      offset = PulseTextureOffset(mat->transparency, g_PulseSine);
    }
    EmitGroup(*this, groups[g], offset);
  }
}

void MeshModel::EmitBumpGroups(bool bindTextures, uint32_t overrideTexture) const {
  BeginStream(Stream::LitWithTangents);
  for (int32_t g = 0; g < numGroups; ++g) {
    const MeshMaterial* mat = GroupMaterial(*this, groups[g]);
    // A group that fails this test keeps the bindings of the group before it, or the caller's if
    // none has bound yet.
    if (bindTextures && mat && mat->texture != 0 && mat->alphaMap != 0)
      BindBumpTextures(mat->alphaMap, overrideTexture == k_MaterialOwnTexture ? mat->texture : overrideTexture);
    DrawGroup(g);
  }
  EndStream();
}

void MeshModel::DrawBumpMapped(uint32_t overrideTexture) const {
  // Returns before any texture state is touched, so the caller's bindings survive.
  if (!cornerTangents) return;
  EmitBumpGroups(true, overrideTexture);
  UnbindBumpTextures();
}

void MeshModel::DrawWithTangents() const {
  if (cornerTangents) EmitBumpGroups(false, 0);
}

// Binds the first material's textures for the whole model, whatever materials its groups name.
// With five groups, 0 to 2 take the lamp levels and 3 and 4 are drawn as glass.
void MeshModel::DrawLampMeshes(float lamp0, float lamp1, float lamp2, const LampUniforms& uniforms) const {
  if (numMaterials > 0) BindBumpTextures(materials[0].alphaMap, materials[0].texture);
  SetUniform(uniforms.refInt, 0.0f);
  SetUniform(uniforms.glassAlpha, 0.0f);
  const float levels[3] = {lamp0, lamp1, lamp2};
  BeginStream(Stream::Lit);
  for (int32_t g = 0; g < numGroups; ++g) {
    if (g < 3) {
      SetUniform(uniforms.lightNow, levels[g]);
    } else if (g == 3) {  // the glass groups share one setting
      SetUniform(uniforms.lightNow, 0.0f);
      SetUniform(uniforms.refInt, 1.0f);
    }
    DrawGroup(g);
  }
  EndStream();
  // Puts the glow and reflection back to zero, so later draws with the same program don't inherit
  // the glass setting.
  SetUniform(uniforms.lightNow, 0.0f);
  SetUniform(uniforms.refInt, 0.0f);
  UnbindBumpTextures();
}
