#pragma once
// A stage as its catalogue record's JSON text, members in the order people read a stage in.
#include <string>

#include "core/rules/stage.h"

namespace numbox::levels {

std::string record_json(const rules::Stage& stage);

}  // namespace numbox::levels
