#pragma once

#include "game/ui/popup/args/reward_detail_equipment_arg.h"

namespace packbound {

/// A kind of equipment rather than a rolled piece.
using reward_detail_equipment_not_have_arg = reward_detail_equipment_arg;

} // namespace packbound
