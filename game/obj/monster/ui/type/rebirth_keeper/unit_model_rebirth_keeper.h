#pragma once

#include "game/obj/monster/ui/type/rebirth_keeper/body_rebirth_keeper.h"

namespace packbound::obj {

class unit_model_rebirth_keeper : public unit_model_of<body_rebirth_keeper> {};

} // namespace packbound::obj
