// Small MilkShape models shared by the tests and the fuzzers' starting corpus.
#pragma once

#include "tools/datawrite/Ms3dWriter.h"

// A unit quad in the x-z plane facing +y: two triangles in two groups. The
// first group's material names a TGA texture and a TGA normal map
// ("paint.tga", "normal.tga"), the second's a BMP texture ("chrome.bmp").
Ms3dModelOut TexturedQuadModel();
