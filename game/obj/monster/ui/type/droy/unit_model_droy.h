#pragma once

#include "game/obj/monster/ui/type/droy/body_droy.h"

namespace packbound::obj {

class unit_model_droy : public unit_model_of<body_droy> {};

} // namespace packbound::obj
