#pragma once
// Small scene components that dress a screen: a random decoration placer, the rise-in of a
// background block, a timed self-removal and a panel shifted down by half the screen.
#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

namespace numbox {

class BgProbMaker : public engine::Behaviour {
 public:
  ENGINE_KIND(BgProbMaker, engine::Behaviour);
  void start() override { MakeProb(); }
  void MakeProb();

  engine::Ref<engine::GameObject> StartPoint;
  std::array<std::string, 6> Prob;  // Prob1 ... Prob6 as template paths; empty is unset
  int firstRand = 0;
};

class BgStartMove : public engine::Behaviour {
 public:
  ENGINE_KIND(BgStartMove, engine::Behaviour);
  void start() override;
  void StartMove();

  engine::Ref<engine::GameObject> block;
};

class AutoDestroy : public engine::Behaviour {
 public:
  ENGINE_KIND(AutoDestroy, engine::Behaviour);
  void start() override;
  void DestroySelf();

  float fDurationTime = 1.0f;
};

class UIPositionner : public engine::Behaviour {
 public:
  ENGINE_KIND(UIPositionner, engine::Behaviour);
  void start() override;

  engine::Ref<engine::GameObject> pannals;
};

}  // namespace numbox
