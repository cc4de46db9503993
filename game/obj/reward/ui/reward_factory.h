#pragma once

#include "game/obj/reward/ui/reward_abstract.h"

namespace packbound::obj {

/// Makes the kind of drop that shows a reward. It keeps nothing.
class reward_factory {
public:
    engine::ref<reward_abstract> make(reward_list* in_owner, const reward_data& in_reward) const;
};

} // namespace packbound::obj
