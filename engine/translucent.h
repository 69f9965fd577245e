#pragma once
// What an opacity tween fades: the UI's widgets implement it, so tweens need no widget.
namespace engine {

class Translucent {
 public:
  virtual ~Translucent() = default;
  virtual float alpha() const = 0;
  virtual void set_alpha(float alpha) = 0;
};

}  // namespace engine
