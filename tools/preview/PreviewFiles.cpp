// The preview reads the data with the game's own decoders, so what it shows
// is what the game loads.
#include <map>

#include "core/FileBytes.h"
#include "core/Ms3dModel.h"
#include "core/Texture.h"
#include "tools/preview/Preview.h"

namespace {

// Keeps the trailing slash, so a file name can be appended directly: "a/b/car.sbm" gives "a/b/". A
// path without a slash gives an empty string.
std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

bool ReadPreviewTga(const std::string& path, PreviewImage& image) {
  const std::optional<DecodedImage> decoded = ReadTgaImage(path.c_str());
  if (!decoded) return false;
  image.width = decoded->width;
  image.height = decoded->height;
  // The cast comes first so that the product is computed in size_t and not in int.
  image.rgba.resize(size_t(image.width) * image.height * 4);
  const int n = decoded->components;
  // Channels the file lacks become 255, so a three-component image turns out fully opaque.
  for (size_t i = 0; i < size_t(image.width) * image.height; ++i)
    for (int c = 0; c < 4; ++c) image.rgba[i * 4 + c] = c < n ? decoded->pixels[i * n + c] : 255;
  return true;
}

// Expects width * height * 4 bytes in rgba. The new texture stays bound on return.
GLuint UploadPreviewTexture(const PreviewImage& image) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.rgba.data());
  return id;
}

GLuint PreviewTexture(const std::string& path) {
  static std::map<std::string, GLuint> cache;
  const auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  PreviewImage image;
  const GLuint id = ReadPreviewTga(path, image) ? UploadPreviewTexture(image) : 0;
  // A failure is stored as 0 too, so an unreadable file is tried only once per run.
  cache[path] = id;
  return id;
}

PreviewModel LoadPreviewModel(const std::string& path) {
  PreviewModel model;
  std::vector<uint8_t> bytes;
  MeshData mesh;
  if (!ReadFileUpTo(path.c_str(), k_MaxModelFileBytes, bytes) || !DecodeMs3d(bytes.data(), bytes.size(), mesh))
    return model;
  for (int g = 0; g < mesh.numGroups; ++g) {
    const MeshGroup& source = mesh.groups[g];
    PreviewGroup group;
    group.material = source.materialIndex;
    for (int i = 0; i < source.numTriangles; ++i) {
      // Each group lists indices into the shared triangle array, whose corners index the vertices.
      // Both steps are resolved here, so a PreviewTriangle holds its own copies and the decoded
      // mesh can be dropped.
      const MeshTriangle& t = mesh.triangles[source.triangleIndices[i]];
      PreviewTriangle out;
      for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c) {
          out.position[k][c] = mesh.vertices[t.vertexIndices[k]].position[c];
          out.normal[k][c] = t.vertexNormals[k][c];
        }
        out.s[k] = t.s[k];
        out.t[k] = t.t[k];
      }
      group.triangles.push_back(out);
    }
    model.groups.push_back(std::move(group));
  }
  for (int m = 0; m < mesh.numMaterials; ++m) {
    PreviewMaterial material;
    material.texture = mesh.materials[m].textureFile;
    material.alphaMap = mesh.materials[m].alphaMapFile;
    material.transparency = mesh.materials[m].transparency;
    // Texture names are taken relative to the model's folder. A material without one keeps
    // textureId 0, and the alpha map is recorded by name only.
    if (!material.texture.empty()) material.textureId = PreviewTexture(Folder(path) + material.texture);
    model.materials.push_back(material);
  }
  // Set last, so the early return above leaves it false. A texture that cannot be read does not
  // clear it.
  model.loaded = true;
  return model;
}
