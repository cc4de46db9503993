#pragma once

#include "game/obj/reward/ui/reward_abstract.h"

namespace packbound::obj::reward_factory {

/// The kind of drop that shows this reward.
engine::ref<reward_abstract> make(reward_list* in_owner, const reward_data& in_reward);

} // namespace packbound::obj::reward_factory
