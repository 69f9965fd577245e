#pragma once
// Posts to the two social share addresses, through the device's address opener.
#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class World;
}

namespace numbox {

// The escaping of share addresses: a space as "+", each byte below 0x20 or above 0x7E and each
// reserved mark as "%" and two lower-case hex digits, every other byte as it is.
std::string EscapeURL(std::string_view value);

class FBShareM : public engine::Behaviour {
 public:
  ENGINE_KIND(FBShareM, engine::Behaviour);

  static std::string FacebookAddress(const engine::World& world, std::string_view linkParameter,
                                     std::string_view nameParameter,
                                     std::string_view captionParameter,
                                     std::string_view descriptionParameter,
                                     std::string_view pictureParameter,
                                     std::string_view redirectParameter);
  static std::string TwitterAddress(const engine::World& world, std::string_view textToDisplay,
                                    std::string_view language);

  static void ShareToFacebook(engine::World& world, std::string_view linkParameter,
                              std::string_view nameParameter, std::string_view captionParameter,
                              std::string_view descriptionParameter,
                              std::string_view pictureParameter,
                              std::string_view redirectParameter);
  static void ShareToTwitter(engine::World& world, std::string_view textToDisplay,
                             std::string_view language);

  void OnBtnFaceBook();
  void OnBtnTwitter();
};

}  // namespace numbox
