/*
 * Defines one static member, a default-constructed handle to a ReadJson.
 */
#include "core/read_json.h"

namespace numbox {

engine::Ref<ReadJson> ReadJson::m_plnstance;

}  // namespace numbox
