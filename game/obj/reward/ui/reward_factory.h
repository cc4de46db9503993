#pragma once

#include "game/obj/reward/ui/reward_abstract.h"

namespace packbound::obj {

/// Makes the kind of drop that shows a reward. It keeps nothing.
class reward_factory {
public:
    engine::ref<reward_abstract> make(reward_list* in_owner, int in_type, int in_index, double in_value,
                                      engine::ref<engine::object> in_additional_data) const;
};

} // namespace packbound::obj
