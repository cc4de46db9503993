#pragma once

#include "game/logic/stage_reward/reward_preview.h"
#include "game/ui/popup/args/appear_info_arg.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// Everything that drops on one floor, faded where the player has not had it yet, over a panel on the selected drop.
class appear_info : public popup_with<appear_info_arg> {
public:
    static appear_info_arg sample_arg();

protected:
    void setup() override { make_atlas("popups/appear_info/appear_info"); }
    void init_contents() override;
    void refresh() override;

private:
    void init_header(engine::rect in_box);
    void init_detail(engine::rect in_box);
    void on_touch_cell(int in_position);
    void select(int in_position);
    /// Shows the reward in the panel; false for a kind the panel has no presentation for.
    bool set_detail_info(const obj::reward_data& in_reward);
    void show_detail_popup();

    /// An empty cell holds nothing.
    engine::ref<list_view<std::optional<logic::stage_reward::floor_drop>>> list_;
    engine::ref<engine::image> detail_ground_;
    engine::ref<engine::sprite> detail_slot_;
    engine::ref<engine::text_field> txt_detail_;
};

} // namespace packbound::ui::popups
