#pragma once
// The daily record in the protected store.
#include "daily/daily_record.h"
#include "engine/world.h"

namespace numbox::daily {

DailyRecord load_record(engine::World& world);
void store_record(engine::World& world, const DailyRecord& record);

}  // namespace numbox::daily
