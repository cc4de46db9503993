#pragma once

#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj::util_splash {

/// Hurts every living fighter of both sides around the source with its attack; false when there is none.
bool splash_attack(const unit& in_source);

} // namespace packbound::obj::util_splash
