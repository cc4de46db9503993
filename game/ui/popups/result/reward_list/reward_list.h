#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/common/list_obj.h"

namespace packbound::ui::popups::result::reward_list {

/// The rewards of a finished run in a scrolling grid; a touch opens a reward's details.
class reward_list : public list_view<obj::reward_data> {
public:
    static constexpr double WIDTH = 204;
    static constexpr double HEIGHT = 320;

    /// The result's two columns; the run's detail lays five.
    static constexpr int COLUMNS = 2;

    /// The atlas holds "item_slot_bg". After a success the details open in the form for taking the reward. A wider
    /// area holds more columns, the gaps between them as given.
    reward_list(engine::texture_atlas* in_atlas, bool in_is_success_result,
                engine::rect in_area = {0, 0, WIDTH, HEIGHT}, int in_columns = COLUMNS, double in_gap_h = 0,
                double in_gap_v = 0);

    bool set_info(std::vector<obj::reward_data> in_rewards) {
        make_list(std::move(in_rewards));
        return true;
    }
    /// Whether the rows open their details in the form for taking the reward.
    bool is_success_result() const { return is_success_result_; }

private:
    bool is_success_result_;
};

} // namespace packbound::ui::popups::result::reward_list
