/*
 * Builds the quad by hand, split along the diagonal from vertex 0 to vertex 2, with one triangle
 * and one material per group.
 */
#include "tests/support/ModelFixtures.h"

Ms3dModelOut TexturedQuadModel() {
  Ms3dModelOut m;
  m.vertices = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 1}}, {{0, 0, 1}}};
  Ms3dTriangleOut a;
  a.vertexIndices = {0, 1, 2};
  a.normals = {{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}};
  a.s = {0, 1, 1};
  a.t = {0, 0, 1};
  Ms3dTriangleOut b = a;
  // The copy keeps the normals; s and t follow each vertex's x and z.
  b.vertexIndices = {0, 2, 3};
  b.s = {0, 1, 0};
  b.t = {0, 1, 1};
  m.triangles = {a, b};
  m.groups = {{"paint", {0}, 0}, {"chrome", {1}, 1}};
  Ms3dMaterialOut paint;
  paint.texture = "paint.tga";
  paint.alphaMap = "normal.tga";
  Ms3dMaterialOut chrome;
  chrome.texture = "chrome.bmp";
  m.materials = {paint, chrome};
  return m;
}
