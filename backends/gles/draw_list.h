#pragma once
// What one frame draws, built from a World without touching GL: per camera (rising depth) its
// matrices, the board meshes (opaque first, then see-through ones back to front) and the UI
// quads in widget depth order. The GL side only replays it, so all choices are testable here.
#include <optional>
#include <string>
#include <vector>

#include "backends/gles/font_atlas.h"
#include "backends/gles/picture_atlas.h"
#include "engine/mask_effect.h"
#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace gles {

struct MeshDraw {
  const engine::GameObject* object = nullptr;
  engine::Mat4 model;
  engine::MeshShape shape = engine::MeshShape::RoundedBox;
  engine::Vec3 size{1, 1, 1};
  engine::Color color;  // "_Color" with the renderer's alpha multiplied in
  std::string texture;
  engine::Vec2 texture_offset{}, texture_scale{1, 1};
  float view_depth = 0;  // along the camera's forward; larger is farther
  bool blended = false;
};

enum class QuadKind { Picture, Glyph, Solid };

struct UiQuad {
  const engine::GameObject* object = nullptr;
  engine::Vec3 corners[4];                  // world: bottom-left, bottom-right, top-right, top-left
  engine::Vec2 uv_min{0, 0}, uv_max{1, 1};  // atlas, v down: uv_min is the top-left
  engine::Color colors[4];                  // per corner, alpha already multiplied
  QuadKind kind = QuadKind::Solid;
  int picture_page = 0;  // the atlas page a Picture quad samples
  int depth = 0;
};

struct CameraPass {
  const engine::Camera* camera = nullptr;
  engine::Mat4 view, projection;
  bool clears = false;  // draws the background first
  engine::Color background_top, background_bottom;
  std::vector<MeshDraw> meshes;
  std::vector<UiQuad> quads;
};

struct DrawList {
  engine::Color clear_color{1, 0.957f, 0.902f, 1};
  std::vector<CameraPass> passes;
  // The mask pass over the finished image, when a camera that draws carries one.
  std::optional<engine::MaskMaterial> mask;
  // Later picture pages not loaded yet that this frame's pictures wait for, each once; those
  // pictures are left out until their page is there.
  std::vector<int> wanted_pages;
  // Pictures of this frame not painted yet, each once: painted before it is drawn.
  std::vector<std::string> unpainted;

  // Whether anything but backgrounds is drawn (the first scene shows only its camera's colour).
  bool shows_anything() const {
    for (const CameraPass& pass : passes) {
      if (!pass.meshes.empty() || !pass.quads.empty()) return true;
    }
    return false;
  }
};

struct DrawAtlases {
  const FontAtlas* font = nullptr;
  const PictureAtlas* pictures = nullptr;
};

// `width` x `height` are the pixels drawn into; they give every camera its aspect.
DrawList build_draw_list(const engine::World& world, int width, int height,
                         const DrawAtlases& atlases);

// The bottom of the background: the camera's colour a little warmer and deeper, as the palette's
// top-to-bottom gradient asks.
engine::Color background_bottom(engine::Color top);

}  // namespace gles
