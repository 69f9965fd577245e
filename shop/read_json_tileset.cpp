/*
 * Gives the skin catalogue's static Ref its single definition.
 */
#include "shop/read_json_tileset.h"

namespace numbox {

engine::Ref<ReadJsonTileset> ReadJsonTileset::m_plnstance;

}  // namespace numbox
