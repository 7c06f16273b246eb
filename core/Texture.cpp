/*
 * Decodes TGA and BMP files and uploads them as mipmapped GL textures. Each load reads and decodes
 * the whole file first, without GL, and creates a texture only if that worked.
 * GenerateBoundTexture then leaves the new texture bound, and the parameter calls and BuildMipmaps
 * act on that binding, so they must follow it on the same context with no other bind between them.
 * The new texture is still bound when a load returns.
 */
#include "core/Texture.h"

#include <vector>

#include "core/FileBytes.h"
#include "core/Settings.h"

// While this is 0, material textures are created without an anisotropy parameter.
GLint g_MaxAnisotropy = 0;

namespace {

// The decoder is a parameter so that both formats share one size limit and one failure path. The
// raw file bytes are freed on return.
std::optional<DecodedImage> ReadImage(const char* path, bool (*decode)(const uint8_t*, size_t, DecodedImage&)) {
  std::vector<uint8_t> bytes;
  if (!ReadFileUpTo(path, k_MaxImageFileBytes, bytes)) return std::nullopt;
  DecodedImage image;
  if (!decode(bytes.data(), bytes.size(), image)) return std::nullopt;
  return image;
}

// Any count other than 4 is uploaded as RGB, so the pixels must then hold three bytes each.
GLenum PixelFormat(const DecodedImage& image) { return image.components == 4 ? GL_RGBA : GL_RGB; }

// The loader context keeps its own pixel-store state, so the row alignment is
// set on whichever context uploads.
void BuildMipmaps(const DecodedImage& image, GLint internalFormat) {
  // Rows are read without padding. With GL's default alignment of 4, a 3-pixel RGB row of 9 bytes
  // would be read as 12 and the image would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GLU may scale the image to power-of-two sides first, so the stored size can differ from the
  // image's width and height.
  gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, image.width, image.height, PixelFormat(image),
                    GL_UNSIGNED_BYTE, image.pixels.data());
}

// A new texture, bound, linearly magnified; further parameters go on before
// the upload.
GLuint GenerateBoundTexture(GLint minFilter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return name;
}

bool AnisotropyExtensionPresent() {
  // Either extension will do, since both use the same parameter value.
  return GLEW_EXT_texture_filter_anisotropic || GLEW_ARB_texture_filter_anisotropic;
}

GLuint CreateMaterialTexture(const DecodedImage& image, GLint internalFormat, bool repeat) {
  const GLuint name = GenerateBoundTexture(GL_LINEAR_MIPMAP_LINEAR);
  const int anisotropy = MaterialAnisotropy(g_AnisotropicOn, g_MaxAnisotropy, AnisotropyExtensionPresent());
  if (anisotropy > 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  // Repeat is also GL's default for a new texture, so textures made with false wrap as well.
  if (repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  BuildMipmaps(image, internalFormat);
  return name;
}

}  // namespace

std::optional<DecodedImage> ReadTgaImage(const char* path) { return ReadImage(path, DecodeTga); }

std::optional<DecodedImage> ReadBmpImage(const char* path) { return ReadImage(path, DecodeBmp); }

int MaterialAnisotropy(int anisotropicOn, int maxAnisotropy, bool extensionPresent) {
  // The option must be exactly 1. A maximum of 2 and a maximum of 1 both give 1, because GL
  // rejects an anisotropy below 1.
  if (anisotropicOn != 1 || !extensionPresent || maxAnisotropy < 1) return 0;
  return maxAnisotropy > 1 ? maxAnisotropy - 1 : 1;
}

bool Texture::LoadFromTga(const char* path, int filterMode) {
  std::optional<DecodedImage> image = ReadTgaImage(path);
  if (!image) return false;
  Release();
  // Any mode other than 1 is trilinear. The mipmaps are built in both modes, but mode 1 does not
  // sample them.
  id = GenerateBoundTexture(filterMode == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
  BuildMipmaps(*image, static_cast<GLint>(PixelFormat(*image)));
  width = image->width;
  height = image->height;
  components = image->components;
  return true;
}

void Texture::Release() {
  // The empty marker is not a GL name, so it is kept from the delete call. Releasing twice is
  // harmless.
  if (id != k_NoTexture) {
    const GLuint name = id;
    glDeleteTextures(1, &name);
  }
  id = k_NoTexture;
  width = 0;
  height = 0;
  components = 0;
}

GLuint CreateTgaTexture(const char* path, bool compress) {
  std::optional<DecodedImage> image = ReadTgaImage(path);
  if (!image) return 0;
  GLint format = static_cast<GLint>(PixelFormat(*image));
  // These generic formats leave the choice of compression scheme to the driver.
  if (compress) format = image->components == 4 ? GL_COMPRESSED_RGBA_ARB : GL_COMPRESSED_RGB_ARB;
  return CreateMaterialTexture(*image, format, true);
}

GLuint CreateBmpTexture(const char* path) {
  std::optional<DecodedImage> image = ReadBmpImage(path);
  if (!image) return 0;
  // The stored format is fixed at RGB, so a fourth component in the image would be dropped.
  return CreateMaterialTexture(*image, GL_RGB, false);
}
