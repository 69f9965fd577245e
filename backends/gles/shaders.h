#pragma once
// The GLSL ES 3.00 programs: lit board meshes, and UI quads, one program a kind (pictures,
// distance-field text, plain colour) over one vertex shader.
#include <string>

namespace gles::shaders {

extern const char* const kMeshVertex;
// The lit mesh's fragment shader, with a picture from u_texture or without, rounded (its outline
// smoothed, its normal found from u_inner) or flat.
std::string mesh_fragment(bool textured, bool rounded);
extern const char* const kUiVertex;
extern const char* const kUiPictureFragment;
extern const char* const kUiGlyphFragment;
extern const char* const kUiSolidFragment;
// The full-screen mask pass: a multiplier over the finished image, clear in the middle.
extern const char* const kMaskVertex;
extern const char* const kMaskFragment;

}  // namespace gles::shaders
