#pragma once
// The GLSL ES 3.00 programs: lit board meshes, and UI quads, one program a kind (pictures,
// distance-field text, plain colour) over one vertex shader.
namespace gles::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kUiVertex;
extern const char* const kUiPictureFragment;
extern const char* const kUiGlyphFragment;
extern const char* const kUiSolidFragment;
// The full-screen mask pass: a multiplier over the finished image, clear in the middle.
extern const char* const kMaskVertex;
extern const char* const kMaskFragment;

}  // namespace gles::shaders
