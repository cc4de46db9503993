#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// What the selected stage can still give, and whom it brings: two titled rows of cells that open their details.
class stage_panels : public engine::sprite {
public:
    void refresh(int in_level, int in_stage);

protected:
    void init() override;

private:
    template <class Row> list_view<typename Row::record_type>* add_panel(int in_index, int in_title_id, int in_desc_id);
    void show_reward(int in_position);
    void show_enemies(int in_position);

    // An empty cell holds nothing.
    engine::ref<list_view<std::optional<obj::reward_data>>> rewards_;
    engine::ref<list_view<std::optional<obj::unit_index_lv_data>>> enemies_;
};

} // namespace packbound::ui::popups
