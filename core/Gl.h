// The OpenGL headers in the order they must come: GLEW first, then GLU. GL
// calls belong to the thread whose context is current: the render context on
// the main thread, the loader context on the worker during a loading job.
#pragma once

#include <GL/glew.h>
#include <GL/glu.h>
