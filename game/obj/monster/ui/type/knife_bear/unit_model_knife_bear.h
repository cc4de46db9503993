#pragma once

#include "game/obj/unit/model/unit_model_angry.h"

namespace packbound::obj {

/// An angry idle, and two hits to a swing.
class unit_model_knife_bear : public unit_model_angry {};

} // namespace packbound::obj
