#pragma once
#include "game/levels/chapter2/Logic125.h"

namespace game {

// Level 121: four pictures, and only one of them is of use once it is broken. It
// answers as level 125 does: the pressed picture turns green or red, a wrong one costs
// a heart, and the right one wins a second later, after which nothing costs any more.
class Logic121 : public Logic125 {};

} // namespace game
