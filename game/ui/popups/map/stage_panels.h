#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::stage_map {

// The map's own panels; the result screens have a reward list of their own.

/// What the selected stage can still give: a titled row of cells that open their rewards' details.
class reward_list : public engine::sprite {
public:
    /// Keeps its cells when the stage or its reward row is missing.
    void refresh(int in_level, int in_stage);

protected:
    void init() override;

private:
    void show_reward(int in_position);

    // An empty cell holds nothing.
    engine::ref<list_view<std::optional<obj::reward_data>>> list_;
};

/// Whom the selected stage brings, the boss first: a titled row of portraits that open the monsters' details.
class enemy_list : public engine::sprite {
public:
    /// Keeps its cells when the stage is missing.
    void refresh(int in_level, int in_stage);
    /// Opens the details of every monster of the panel; false when there is none.
    bool show_detail_popup();

protected:
    void init() override;

private:
    engine::ref<list_view<std::optional<obj::unit_index_lv_data>>> list_;
};

} // namespace packbound::ui::popups::stage_map
