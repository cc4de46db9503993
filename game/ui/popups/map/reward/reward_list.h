#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::map::reward {

/// One reward's cell: the shared ground with the reward's slot on it; an empty cell holds nothing.
using record = std::optional<obj::reward_data>;

/// The row of what a stage can still give.
class list : public list_view<record> {
public:
    /// Its cells are made with the map's atlas; the row is made in its panel.
    list(const engine::rect& in_box, const list_layout& in_layout, row_factory in_make_row,
         const engine::texture_atlas* in_atlas, engine::container* in_parent)
        : list_view(in_box, in_layout, std::move(in_make_row), in_parent), atlas_(in_atlas) {}
    /// Empties itself, then shows what that stage still gives, at least five cells.
    void set_data(int in_level, int in_stage);

private:
    const engine::texture_atlas* const atlas_;
};

/// What the selected stage can still give: a titled row of cells that open their rewards' details.
class reward_list : public engine::sprite {
public:
    /// Keeps its cells when the stage or its reward row is missing.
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

} // namespace packbound::ui::popups::map::reward
