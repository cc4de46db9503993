#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {

/// The type a screen holds a reward preview under. Disposing it frees its children.
class reward_obj_abstract : public engine::sprite {};

} // namespace packbound
