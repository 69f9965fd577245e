#pragma once
// The shop's pictures: its selection frame, the lock and the skins' icons. Only the shop's
// screen loads them (noisy skin textures, costly to paint, so they ship as a file).
#include <vector>

#include "paint/paint.h"

namespace uiatlas {

std::vector<paint::Drawing> shop_pictures();

}  // namespace uiatlas
