#pragma once
// An orthographic camera: size is half the visible height in world units; the aspect comes from
// the screen. It looks along its object's forward (local +z) with local +y up.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Camera : public Behaviour {
 public:
  ENGINE_KIND(Camera, Behaviour);
  void awake() override;
  void on_destroy() override;

  float orthographic_size = 5;
  unsigned culling_mask = ~0u;  // bit n draws layer n
  int depth = 0;                // cameras draw in rising depth
  float near_clip = -100, far_clip = 100;
  bool clear_color = false;  // clears the screen first (the lowest camera does)
  Color background{1, 0.957f, 0.902f, 1};

  bool sees_layer(int layer) const { return (culling_mask >> layer) & 1u; }
  float aspect() const;

  // Viewport: (0,0) bottom-left to (1,1) top-right; z is the distance along forward.
  Vec3 world_to_viewport(Vec3 world) const;
  Vec3 viewport_to_world(Vec3 viewport) const;
  Vec3 world_to_screen(Vec3 world) const;  // pixels, origin bottom-left
  Vec3 screen_to_world(Vec3 screen) const;

  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;

 private:
  void basis(Vec3& origin, Vec3& right, Vec3& up, Vec3& forward) const;
};

}  // namespace engine
