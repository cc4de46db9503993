#pragma once

#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj {

/// An explosion's reach. It holds nothing; each bomb makes one for itself.
class util_splash {
public:
    /// Hurts every living fighter of both sides around the source with its attack; false when there is none.
    bool splash_attack(const unit::unit& in_source) const;
};

} // namespace packbound::obj
