#include "core/start_loader.h"

#include <memory>
#include <string>

#include "core/game_settings.h"
#include "core/read_json.h"
#include "core/texts_ready.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/log.h"

namespace numbox {

void StartLoader::start() {
  start_sequence(Run());
}

engine::Sequence StartLoader::Run() {
  auto text = std::make_shared<std::string>();
  auto done = std::make_shared<bool>(false);
  // Read directly rather than through the logged data read: this file holds the store's secrets.
  world().platform().files->read(kSettingsFile, [text, done](std::string t) {
    *text = std::move(t);
    *done = true;
  });
  const bool* arrived = done.get();  // kept alive by `done` in this frame
  co_await engine::wait_until([arrived] { return *arrived; });
  if (text->empty()) {
    world().log().error(std::string(kSettingsFile) +
                        ": cannot be read; the built-in settings stand");
  } else {
    load_settings(world(), *text);
  }

  ReadJson* catalogue = ReadJson::INSTANCE(world());
  co_await engine::wait_until([catalogue] { return catalogue->loaded(); });
  engine::World* w = &world();
  co_await engine::wait_until([w] {
    const TextsReady* texts = w->find_first<TextsReady>();
    return texts == nullptr || texts->texts_ready();
  });
  done_ = true;
}

}  // namespace numbox
