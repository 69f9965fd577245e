#include "core/app_data_read.h"

#include <memory>

#include "engine/behaviour.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/log.h"

namespace numbox {

engine::Sequence read_app_data(engine::Behaviour& owner, std::string file,
                               std::function<void(const std::string&)> interpret) {
  engine::World& world = owner.world();
  struct Result {
    bool done = false;
    std::string text;
  };
  auto result = std::make_shared<Result>();
  world.platform().files->read(file, [result](std::string text) {
    result->text = std::move(text);
    result->done = true;
  });
  const Result* pending = result.get();  // the frame's shared_ptr keeps it alive
  co_await engine::wait_until([pending] { return pending->done; });
  world.log().plain("Read Content : " + result->text);
  interpret(result->text);
}

}  // namespace numbox
