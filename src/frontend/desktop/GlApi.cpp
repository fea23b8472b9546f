/*
 * Fills the shared gl table with driver entry points and builds shader programs through it. LoadGl
 * must succeed with a context current before BuildProgram is called, because every GL call here
 * goes through that table. Failures are logged and returned as false or 0.
 */
#include "frontend/desktop/GlApi.h"

#include <SDL.h>

namespace desktop {

GlApi gl;

bool LoadGl() {
// Expands once per listed function, so Clear looks up "glClear". The first missing name returns at
// once, leaving the entries after it unset.
#define DESKTOP_GL_LOAD(type, name)                                           \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));        \
  if (!gl.name) {                                                             \
    SDL_Log("renderer: the GL driver has no gl%s; is this GL 3.3 core?", #name); \
    return false;                                                             \
  }
  DESKTOP_GL_FUNCTIONS(DESKTOP_GL_LOAD)
#undef DESKTOP_GL_LOAD
  return true;
}

namespace {

GLuint Compile(const char* name, GLenum kind, const char* source) {
  GLuint shader = gl.CreateShader(kind);
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof message, nullptr, message);
    SDL_Log("renderer: %s %s shader does not compile: %s", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
            message);
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  // Both stages are compiled before either is checked, so one run logs the errors of both.
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) gl.DeleteShader(vs);
    if (fs) gl.DeleteShader(fs);
    return 0;
  }
  GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vs);
  gl.AttachShader(program, fs);
  gl.LinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it when the program is deleted,
  // so no shader ids need tracking.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    gl.GetProgramInfoLog(program, sizeof message, nullptr, message);
    SDL_Log("renderer: %s program does not link: %s", name, message);
    gl.DeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace desktop
