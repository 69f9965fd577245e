#pragma once
// The one way the shipped JSON files are read: fetched asynchronously as a step of a timed
// sequence, the whole text written to the log (cut past 64 KiB), then handed to the owner's
// interpret operation.
#include <string>

#include "base/callback.h"
#include "engine/sequence.h"

namespace engine {
class Behaviour;
}

namespace numbox {

engine::Sequence read_app_data(engine::Behaviour& owner, std::string file,
                               engine::Callback<void(const std::string&)> interpret);

}  // namespace numbox
