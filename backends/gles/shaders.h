#pragma once
// The two GLSL ES 3.00 programs: lit board meshes, and UI quads (pictures, distance-field text,
// plain colour) in one batch.
namespace gles::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace gles::shaders
