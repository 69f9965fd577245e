#pragma once
// The daily in the runner's report: the day, the stage made for it, the last try and the streak.
#include "engine/world.h"
#include "json/json_write.h"

namespace numbox::daily {

json::Value daily_report(engine::World& world, json::Allocator& allocator);

}  // namespace numbox::daily
