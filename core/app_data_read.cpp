#include "core/app_data_read.h"

#include <memory>

#include "engine/behaviour.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/log.h"

namespace numbox {

namespace {
// The shipped files are logged whole; a text past this (a damaged or foreign file) is cut, so one
// line cannot flood the log.
constexpr std::size_t kLoggedBytes = 64 * 1024;

std::string logged(const std::string& text) {
  if (text.size() <= kLoggedBytes) return text;
  std::size_t cut = kLoggedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "… (cut; " + std::to_string(text.size()) + " bytes in all)";
}
}  // namespace

engine::Sequence read_app_data(engine::Behaviour& owner, std::string file,
                               engine::Callback<void(const std::string&)> interpret) {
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
  world.log().plain("Read Content : " + logged(result->text));
  interpret(result->text);
}

}  // namespace numbox
