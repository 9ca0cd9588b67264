#pragma once

// The one place the renderer takes its OpenGL ES 2.0 declarations from (WebGL 1 offers the
// same set, so the renderer keeps to it: no vertex array objects, GLSL ES 1.00).
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
