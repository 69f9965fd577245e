#pragma once
// The object templates of the board ("Boxs/...") and of the stage screen ("UIs/...").
namespace engine {
class World;
}

namespace numbox {

void register_box_templates(engine::World& world);
void register_ui_templates(engine::World& world);

}  // namespace numbox
