#include "backends/gles/shaders.h"

#include <string>

namespace gles::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_mvp;
uniform mat4 u_model;
uniform vec4 u_uv;  // the material's texture offset (xy) and scale (zw)
out vec3 v_local;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  v_local = a_position;
  v_world = (u_model * vec4(a_position, 1.0)).xyz;
  v_normal = a_normal;
  v_uv = u_uv.xy + a_uv * u_uv.zw;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

// Soft light from above, a little from the left and the front: tops bright, fronts mid, sides
// deeper, never black.
// Edges without multisampling: a rounded shape's outline lies where its surface turns away from
// the eye. The surface's own normal, found again for each pixel from the inner box its rounding
// wraps (u_inner), falls to edge-on there, and how fast it falls per pixel says how far the
// outline is: the last pixel before it is only partly covered.
// A software renderer runs every branch of a shader for every pixel, so the texture read and the
// rounding are left out by the preprocessor where a mesh has none (mesh_fragment).
namespace {

const char* const kMeshFragmentBody = R"(
precision highp float;
in vec3 v_local;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec4 u_rect;  // where the picture lies in its texture (origin top-left), 0..1
uniform float u_clamp;  // a picture of an atlas must not reach its neighbours
uniform vec3 u_light;
uniform mat3 u_normal;
uniform vec3 u_inner;
uniform vec4 u_eye;  // the camera: a place (w 1) or, for a parallel view, the way it looks (w 0)
out vec4 o_color;
void main() {
  vec3 local_normal = v_normal;
#ifdef ROUNDED
  vec3 out_of_inner = v_local - clamp(v_local, -u_inner, u_inner);
  if (dot(out_of_inner, out_of_inner) > 1e-10) local_normal = out_of_inner;
#endif
  vec3 n = normalize(u_normal * local_normal);
  float lit = 0.64 + 0.36 * max(dot(n, u_light), 0.0);
  vec4 c = vec4(u_color.rgb * u_color.a, u_color.a);
#ifdef TEXTURED
  // Material coordinates grow up from the bottom-left; pictures are stored top row first.
  vec2 uv = u_clamp > 0.5 ? clamp(v_uv, 0.0, 1.0) : v_uv;
  c *= texture(u_texture, u_rect.xy + vec2(uv.x, 1.0 - uv.y) * u_rect.zw);
#endif
  float coverage = 1.0;
#ifdef ROUNDED
  vec3 to_eye = u_eye.w > 0.5 ? u_eye.xyz - v_world : -u_eye.xyz;
  float facing = dot(n, normalize(to_eye));
  // Near the outline the facing grows as the square root of the distance, so half its
  // ratio to its own change per pixel is that distance in pixels.
  coverage = clamp(0.5 * facing / max(fwidth(facing), 1e-4), 0.0, 1.0);
#endif
  o_color = vec4(c.rgb * lit, c.a) * coverage;
}
)";

}  // namespace

std::string mesh_fragment(bool textured, bool rounded) {
  std::string source = "#version 300 es\n";
  if (textured) source += "#define TEXTURED\n";
  if (rounded) source += "#define ROUNDED\n";
  return source + kMeshFragmentBody;
}

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// One program a kind of quad: a software renderer runs every branch of a shader for every pixel,
// so the full-screen background and fades must not pay for two texture reads.
const char* const kUiPictureFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  o_color = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
}
)";

// A distance-field glyph: the edge at 0.5, a pixel's coverage from its distance to the edge in
// pixels. That distance comes from the texels a pixel spans, not from the field's own change
// across the pixel: where a stroke is thinner than a pixel the field rises and falls within it,
// its change reads as none, and the stroke dropped out of small text.
const char* const kUiGlyphFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_field_step;  // the field's change from one texel to the next
out vec4 o_color;
void main() {
  float d = texture(u_texture, v_uv).r;
  vec2 texels = fwidth(v_uv * vec2(textureSize(u_texture, 0)));
  float per_pixel = u_field_step * max(0.5 * (texels.x + texels.y), 1.0 / 64.0);
  float coverage = clamp((d - 0.5) / per_pixel + 0.5, 0.0, 1.0);
  o_color = vec4(v_color.rgb * v_color.a, v_color.a) * coverage;
}
)";

const char* const kUiSolidFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = vec4(v_color.rgb * v_color.a, v_color.a);
}
)";

// The screen less the middle the mask leaves as it is (where the vignette has not begun), made
// from the vertex number alone: a ring of u_pieces four-sided pieces between a polygon within
// the circle of radius u_hole and one round the screen's corners.
const char* const kMaskVertex = R"(#version 300 es
uniform float u_hole;
uniform float u_pieces;
out vec2 v_at;
void main() {
  int corner = gl_VertexID % 6;
  bool next = corner == 2 || corner == 4 || corner == 5;
  bool outer = corner == 1 || corner == 2 || corner == 4;
  float turn = (float(gl_VertexID / 6) + (next ? 1.0 : 0.0)) * 6.2831853 / u_pieces;
  // Past the corners for any number of pieces from 8 up.
  vec2 p = (outer ? 1.6 : u_hole) * vec2(cos(turn), sin(turn));
  v_at = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kMaskFragment = R"(#version 300 es
precision mediump float;
in vec2 v_at;
uniform vec3 u_edge;
uniform float u_strength;
uniform float u_inner;
out vec4 o_color;
void main() {
  float r = length(v_at);
  float t = u_strength * smoothstep(u_inner, 1.42, r);
  o_color = vec4(mix(vec3(1.0), u_edge, t), 1.0);
}
)";

}  // namespace gles::shaders
