/*
 * Turns a vertex and a fragment source into one linked GL program, logging the driver's text under
 * the caller's label when a stage fails. Build has to succeed, with a GL context current, before
 * Use and Uniform have a program to work on.
 */
#include "engine/backend/internal/gl_shader.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"

namespace tabby::gl {

namespace {
GLuint Compile(GLenum kind, const char* src, const std::string& label) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        LogError("shader " + label + " failed to compile: " + buf);
        glDeleteShader(s);
        // GL never gives a shader the name 0, so Build can test for it as failure.
        return 0;
    }
    return s;
}
}  // namespace

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

bool Shader::Build(const char* vs, const char* fs, const std::string& label) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, label);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, label);
    if (!v || !f) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // An attached shader is only marked by this call; GL frees it once the program that holds it
    // is deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(program_, sizeof buf, nullptr, buf);
        LogError("shader " + label + " failed to link: " + buf);
        return false;
    }
    return true;
}

void Shader::Use() const { glUseProgram(program_); }
// Gives -1 for a name that is not an active uniform of the program; glUniform calls ignore that
// location.
int Shader::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace tabby::gl
