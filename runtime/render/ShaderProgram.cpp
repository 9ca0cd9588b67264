/*
 * Builds a GL program from vertex and fragment sources: both shaders are compiled, attribute slots
 * are fixed, the program is linked, and its uniform locations are read once for later use. A
 * failed compile or link is raised as an exception carrying GL's log. Construction needs a current
 * GL context and leaves no program in use.
 */
#include "runtime/render/ShaderProgram.h"

#include <stdexcept>
#include <string>

namespace rt::render {
namespace {

using GetParameter = void (*)(GLuint, GLenum, GLint*);
using GetLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

std::string infoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // Keeps at least one byte, so GL is handed a real buffer even when it reports a length of 0.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    getLog(object, length, nullptr, log.data());
    return log;
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    // Attribute slots take effect only at the next link, so they are bound before it.
    glBindAttribLocation(id_, kAttribCorner, "aCorner");
    glBindAttribLocation(id_, kAttribMultiplier, "aMultiplier");
    glBindAttribLocation(id_, kAttribOffset, "aOffset");
    glLinkProgram(id_);
    // A shader that is still attached is only marked for deletion; GL frees it along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = infoLog(id_, glGetProgramiv, glGetProgramInfoLog);
        // The destructor does not run when a constructor throws, so the program is deleted here,
        // after its log is read.
        glDeleteProgram(id_);
        throw std::runtime_error("shader program does not link: " + log);
    }
    projection_ = glGetUniformLocation(id_, "uProjection");
    colorMatrix_ = glGetUniformLocation(id_, "uColorMatrix");
    colorOffset_ = glGetUniformLocation(id_, "uColorOffset");
    blurStep_ = glGetUniformLocation(id_, "uStep");
    blurTaps_ = glGetUniformLocation(id_, "uTaps");
    // glUniform1i writes to the program in use, so this one is made current while its sampler is
    // pointed at texture unit 0.
    glUseProgram(id_);
    glUniform1i(glGetUniformLocation(id_, "uTexture"), 0);
    glUseProgram(0);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

}  // namespace rt::render
