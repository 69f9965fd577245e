// The web floor: the least an Emscripten page can do before its first frame, a WebGL2 canvas
// made as the game makes its own and cleared once. The web bench holds the game's page against
// this one, built with the same compiler.
#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

EM_JS(void, floor_shown, (), { window.numboxFirstFrameAt = performance.now(); });

int main(void) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.alpha = EM_FALSE;
  attrs.antialias = EM_FALSE;
  attrs.stencil = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context("#canvas", &attrs);
  if (ctx <= 0) return 1;
  emscripten_webgl_make_context_current(ctx);
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  const double ratio = emscripten_get_device_pixel_ratio();
  emscripten_set_canvas_element_size("#canvas", (int)(w * ratio), (int)(h * ratio));
  glViewport(0, 0, (int)(w * ratio), (int)(h * ratio));
  glClearColor(1.0f, 0.957f, 0.902f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  floor_shown();
  return 0;
}
