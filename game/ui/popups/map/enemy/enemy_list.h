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
    /// Builds the row once, with the map's atlas; false when it was built already.
    bool init_list(const engine::texture_atlas* in_atlas);
    /// Its row takes touches and scrolls only while the map hears its own events.
    bool add_event();
    bool remove_event();

private:
    engine::ref<engine::text_field> title_;
    engine::ref<engine::text_field> desc_;
    engine::ref<list> list_;
};

/// One monster's cell: the shared ground with the monster's portrait; an empty cell holds nothing.
using record = std::optional<obj::unit_index_lv_data>;

/// The row of a stage's monsters, the boss first.
class list : public list_view<record> {
public:
    /// Its cells are made with the map's atlas; the row is made in its panel.
    list(const engine::rect& in_box, const list_layout& in_layout, row_factory in_make_row,
         const engine::texture_atlas* in_atlas, engine::container* in_parent)
        : list_view(in_box, in_layout, std::move(in_make_row), in_parent), atlas_(in_atlas) {}
    /// Shows the boss, then the monsters in table order, at least five cells.
    void set_data(int in_level, int in_stage_lv, const std::vector<obj::unit_index_lv_data>& in_enemy_vec,
                  const std::optional<obj::unit_index_lv_data>& in_boss_data);
    /// Opens the details of every monster of the row; false when there is none.
    bool show_detail_popup();

private:
    const engine::texture_atlas* const atlas_;
    int level_ = -1;
    int stage_lv_ = -1;
};

} // namespace packbound::ui::popups::map::enemy
