#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/screen.h"

#include <optional>

namespace packbound::ui::popups::appear_info {

namespace list {

/// An equipment is drawn as the plain piece of its row, and not at all where its row is missing.
std::optional<obj::reward_data> drawn(const obj::reward_data& in_reward);

/// One cell of the grid: "slot", or "slot_select" while it is the selected one, with the drop drawn over it.
class item;
/// A cell for the grid, on that atlas's frames.
engine::ref<row_layer> make_item(engine::texture_atlas* in_atlas);

/// The grid of a floor's drops, at least three full rows, which keeps the selected cell.
class list : public list_view<std::optional<obj::reward_data>> {
public:
    using list_view::list_view;

    /// Fills the grid with what drops on the floor from that stage on, back at the top; new cells take the atlas.
    void make(const engine::texture_atlas* in_atlas, int in_level, int in_stage_level);
    /// Selects a cell and tells the panel of its drop; an empty cell tells nothing.
    void select_item(int in_position);
    void unselect();
    void select_first() { select_item(0); }

protected:
    void init() override;
};

} // namespace list

} // namespace packbound::ui::popups::appear_info
