#pragma once
// The opening: the second text after 3.4 s (Korean) or 5 s (other languages), the loading scene
// after 6 s or 9 s; a tap once the texts are ready goes to the loading scene at once.
#include <string>

#include "core/scene_names.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

namespace numbox {

class GotoScene : public engine::Behaviour {
 public:
  ENGINE_KIND(GotoScene, engine::Behaviour);
  void start() override;

  void OnText2();
  void CheckEvent();
  void CallLoadScene();
  void LoadScene(const std::string& sceneName);
  void LoadPreviousScene();
  // Bound to the full-screen control of the opening.
  void Skip();

  bool requiredCustomDelay = true;
  std::string nextSecneName = kTitleScene;
  float delayTime = 0;
  float delayTime2 = 0;
  engine::Ref<engine::GameObject> t2;

 private:
  bool called_ = false;  // the loading scene is asked for once, by the timer or a tap
};

}  // namespace numbox
