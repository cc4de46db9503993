#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::map {

// The map's own panels; the result screens have a reward list of their own.

namespace reward {

/// One reward's cell: the shared ground with the reward's slot on it; an empty cell holds nothing.
using record = std::optional<obj::reward_data>;

/// The row of what a stage can still give.
class list : public list_view<record> {
public:
    using list_view::list_view;
    /// Shows what that stage still gives, at least five cells; false, and nothing changes, without the stage or its
    /// reward row.
    bool set_data(int in_level, int in_stage);
};

} // namespace reward

namespace enemy {

/// One monster's cell: the shared ground with the monster's portrait; an empty cell holds nothing.
using record = std::optional<obj::unit_index_lv_data>;

/// The row of a stage's monsters, the boss first.
class list : public list_view<record> {
public:
    using list_view::list_view;
    /// Shows the boss, then the monsters in table order, at least five cells.
    void set_data(int in_level, int in_stage_lv, const std::vector<obj::unit_index_lv_data>& in_enemy_vec,
                  const std::optional<obj::unit_index_lv_data>& in_boss_data);
    /// Opens the details of every monster of the row; false when there is none.
    bool show_detail_popup();

private:
    int level_ = -1;
    int stage_lv_ = -1;
};

} // namespace enemy

namespace reward {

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
    engine::ref<list> list_;
};

} // namespace reward

namespace enemy {

/// Whom the selected stage brings, the boss first: a titled row of portraits that open the monsters' details.
class enemy_list : public engine::sprite {
public:
    /// Keeps its cells when the stage is missing.
    void refresh(int in_level, int in_stage);

protected:
    void init() override;

private:
    engine::ref<list> list_;
};

} // namespace enemy

} // namespace packbound::ui::popups::map
