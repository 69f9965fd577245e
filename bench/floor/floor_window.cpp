// The desktop floor: the least a game window can do before its first frame, opened as the game
// opens its own (SDL2, a GLES 3.0 context, vsync), cleared once and shown. The desktop bench
// holds the game's start-up time and peak memory against this program's. With --draw it also
// builds one tiny shader program and draws one triangle: the least any frame drawn with shaders
// costs, which on a software driver (its shader compiler and code generator) is most of the gap.
//   numbox-floor-window [--width W --height H] [--draw]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

GLuint shader(GLenum type, const char* source) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// One triangle over the middle of the window in one colour.
bool draw_triangle() {
  const GLuint program = glCreateProgram();
  glAttachShader(program, shader(GL_VERTEX_SHADER, R"(#version 300 es
void main() {
  vec2 p = vec2(float(gl_VertexID == 1), float(gl_VertexID == 2)) - 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)"));
  glAttachShader(program, shader(GL_FRAGMENT_SHADER, R"(#version 300 es
precision mediump float;
out vec4 o_color;
void main() {
  o_color = vec4(0.95, 0.6, 0.3, 1.0);
}
)"));
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) return false;
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  bool draw = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--draw") == 0) draw = true;
    if (i + 1 >= argc) continue;
    if (std::strcmp(argv[i], "--width") == 0) width = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--height") == 0) height = std::atoi(argv[i + 1]);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  glViewport(0, 0, w, h);
  glClearColor(1.0f, 0.957f, 0.902f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (draw && !draw_triangle()) {
    std::fprintf(stderr, "floor: the triangle's shaders do not link\n");
    return 1;
  }
  SDL_GL_SwapWindow(window);
  const double wall =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(stderr, "floor: first frame shown at %.6f\n", wall);
  // Open until told to stop, as the game is. A wait with no end can miss a SIGTERM that lands
  // just before it starts (the quit event is queued, the wait never wakes): look round now and
  // then, as the game does.
  SDL_Event e;
  bool quit = false;
  while (!quit) {
    if (SDL_WaitEventTimeout(&e, 250) != 0 && e.type == SDL_QUIT) quit = true;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
