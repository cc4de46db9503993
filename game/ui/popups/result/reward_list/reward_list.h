#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/common/list_obj.h"

namespace packbound::ui::popups {

/// The rewards of a finished run in a scrolling grid; a touch opens a reward's details.
class reward_list : public list_view<obj::reward_data> {
public:
    static constexpr double WIDTH = 206;
    static constexpr double HEIGHT = 320;

    /// The atlas holds "item_slot_bg". After a success the details open in the form for taking the reward.
    reward_list(engine::texture_atlas* in_atlas, bool in_is_success_result);

    void set_info(std::vector<obj::reward_data> in_rewards) { make_list(std::move(in_rewards)); }
};

} // namespace packbound::ui::popups
