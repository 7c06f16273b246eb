// The OpenGL headers in the order they must come: GLEW first, then GLU.
#pragma once

#include <GL/glew.h>
#include <GL/glu.h>
