#pragma once
// What the renderer draws for a board object: a mesh with a material (main texture, texture
// offset and the colour property "_Color").
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

enum class MeshShape { RoundedBox, Tile, Quad };

struct Material {
  std::string texture;  // resource path; empty draws the colour alone
  Vec2 texture_offset{};
  Vec2 texture_scale{1, 1};
  Color color{};  // "_Color"
};

class MeshRenderer : public Behaviour {
 public:
  ENGINE_KIND(MeshRenderer, Behaviour);
  MeshShape shape = MeshShape::RoundedBox;
  Vec3 size{1, 1, 1};
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void set_color(Color c);
  void set_texture(std::string path, Vec2 offset, Vec2 scale);
  void set_main_texture(std::string path);  // offset and tiling kept
  void set_texture_offset(Vec2 offset);
  float alpha = 1;

 private:
  Material material_;
};

}  // namespace engine
