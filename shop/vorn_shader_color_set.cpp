/*
 * Gives a box its skin texture or its plain palette colour, then shifts the texture to the cell of
 * its kind. SetTexture does the work at the start; if the picture is not there yet, it leaves the
 * path in awaited_. update then looks for that path each frame and puts the texture on once it
 * exists.
 */
#include "shop/vorn_shader_color_set.h"

#include "core/rules/box_kind.h"
#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/world.h"
#include "platform/platform.h"
#include "platform/textures.h"
#include "shop/box_palette.h"
#include "shop/skin_cells.h"

namespace numbox {

void VornShaderColorSet::SetTexture() {
  const int id = selected_skin(world());
  engine::MeshRenderer* m = cubeRender;
  if (m == nullptr) return;
  const std::string& tag = object().tag();
  if (id != 0) {
    const std::string path = skin::texture_path(id);
    const platform::TextureResources* textures = world().platform().textures;
    // No picture of that name: no texture, and the material's own colour shows until one comes.
    const bool here = textures != nullptr && textures->exists(path);
    m->set_main_texture(here ? path : std::string());
    awaited_ = here ? std::string() : path;
  } else {
    // Dropped so that update cannot later put an earlier skin's texture over the plain fill.
    awaited_.clear();
    m->set_main_texture({});
    const Palette p = box_palette(world());
    // An unknown tag skips the switch, and anotherColor is used as it stands.
    if (const auto kind = rules::kind_of_tag(tag)) {
      switch (*kind) {
        case rules::BoxKind::Player:
          anotherColor = p.ColorPlayer;
          break;
        case rules::BoxKind::Door:
          anotherColor = p.ColorDoor;
          break;
        case rules::BoxKind::Floor:
          anotherColor = p.ColorFloor;
          break;
        case rules::BoxKind::Plus:
          anotherColor = p.ColorPlus;
          break;
        case rules::BoxKind::Minus:
          anotherColor = p.ColorMinus;
          break;
      }
    }
    rend = object().get<engine::MeshRenderer>();
    if (rend == nullptr) rend = m;  // the look may sit on a child of the tagged object
    rend->set_color(anotherColor);
  }
  // Needed on both paths: a texture that arrives later through update relies on the offset set
  // here.
  if (const auto offset = skin::cell_offset(tag)) m->set_texture_offset(*offset);
}

void VornShaderColorSet::update(float) {
  if (awaited_.empty() || cubeRender == nullptr) return;
  const platform::TextureResources* textures = world().platform().textures;
  if (textures == nullptr || !textures->exists(awaited_)) return;
  cubeRender->set_main_texture(awaited_);
  // Ends the wait, so the texture is set once and later frames return at the first test.
  awaited_.clear();
  world().mark_dirty();
}

}  // namespace numbox
