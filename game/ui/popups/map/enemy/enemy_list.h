#pragma once

#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::map::enemy {

class list;

/// Whom the selected stage brings, the boss first: a titled row of portraits that open the monsters' details.
class enemy_list : public engine::sprite {
public:
    /// Keeps its cells when the stage is missing.
    void refresh(int in_level, int in_stage);
    /// Its row takes touches and scrolls only while the map hears its own events.
    bool add_event();
    bool remove_event();

protected:
    void init() override;

private:
    void show_monsters(int in_position);

    engine::ref<list> list_;
};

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

} // namespace packbound::ui::popups::map::enemy
