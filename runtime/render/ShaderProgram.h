#pragma once

#include "runtime/render/GL.h"

namespace rt::render {

// Where every program takes its vertex attributes, so one vertex layout serves them all.
// The position and texture coordinates travel as one attribute: each attribute is one more
// call per batch to point it at the batch's buffer.
enum VertexAttribute : GLuint {
    kAttribCorner = 0,  // x, y in target pixels, then u, v
    kAttribMultiplier = 1,
    kAttribOffset = 2,
};

// A linked GLSL ES 1.00 program with the uniform locations the renderer sets. Locations
// that a program does not have are -1, which GL ignores.
class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a shader does not build.
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint id() const { return id_; }
    GLint projection() const { return projection_; }
    GLint colorMatrix() const { return colorMatrix_; }
    GLint colorOffset() const { return colorOffset_; }
    GLint blurStep() const { return blurStep_; }
    GLint blurTaps() const { return blurTaps_; }

    // The render target the projection uniform was last set for (see Renderer).
    mutable unsigned projectionSerial = 0;

  private:
    GLuint id_ = 0;
    GLint projection_ = -1;
    GLint colorMatrix_ = -1;
    GLint colorOffset_ = -1;
    GLint blurStep_ = -1;
    GLint blurTaps_ = -1;
};

}  // namespace rt::render
