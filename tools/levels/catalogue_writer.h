#pragma once
// The catalogue as "DBmap.json" text: one record per line, integers as numbers, lists as comma
// text.
#include <string>
#include <vector>

#include "core/rules/stage.h"

namespace numbox::levels {

// records[0] is the record that is never played.
std::string catalogue_json(const std::vector<rules::Stage>& records);

}  // namespace numbox::levels
