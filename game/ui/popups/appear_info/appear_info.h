#pragma once

#include "game/logic/stage_reward/reward_preview.h"
#include "game/ui/popup/args/appear_info_arg.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::appear_info {

namespace list {

/// One cell of the grid: "slot", or "slot_select" while it is the selected one, with the drop drawn over it.
class item;

/// The grid of a floor's drops, at least three full rows, which keeps the selected cell.
class list : public list_view<std::optional<obj::reward_data>> {
public:
    using list_view::list_view;

    /// Fills the grid with what drops on the floor from that stage on, back at the top.
    void make(int in_level, int in_stage_level);
    /// Selects a cell and tells the panel of its drop; an empty cell tells nothing.
    void select_item(int in_position);
    void unselect();
    void select_first() { select_item(0); }

protected:
    void init() override;

private:
    void on_touch_cell(int in_position);
};

} // namespace list

/// The panel under the grid that names the selected drop; a touch on its ground opens the drop's detail.
class info_detail : public engine::sprite {
public:
    info_detail(engine::texture_atlas* in_atlas, engine::rect in_box) : atlas_(in_atlas), box_(in_box) {}

    /// Shows the reward; false for a kind the panel has no presentation for.
    bool set_info(const obj::reward_data& in_reward);

protected:
    void init() override;

private:
    void show_detail_popup();

    engine::texture_atlas* const atlas_;
    const engine::rect box_;
    engine::ref<engine::image> img_slot_bg_;
    engine::ref<engine::sprite> slot_;
    engine::ref<engine::text_field> txt_title_;
    std::optional<obj::reward_data> reward_;
};

/// Everything that drops on one floor, faded where the player has not had it yet, over a panel on the selected drop.
class appear_info : public popup_with<appear_info_arg> {
public:
    static appear_info_arg sample_arg();

protected:
    void init() override { make_atlas("popups/appear_info/appear_info"); }
    void init_contents() override;
    void refresh() override;
    void onHide() override;

private:
    void init_header(engine::rect in_box);

    engine::ref<list::list> list_;
    engine::ref<info_detail> info_detail_;
};

} // namespace packbound::ui::popups::appear_info
