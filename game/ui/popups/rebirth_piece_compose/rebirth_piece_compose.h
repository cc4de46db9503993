#pragma once

#include <array>
#include <vector>

#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/rebirth_piece_compose_arg.h"

namespace packbound::logic::rebirth_piece {
struct rebirth_piece_compose_data;
}

namespace packbound::ui::popups::rebirth_piece_compose {

class btn_compose;

namespace control {

/// The panel above the grid: what the chosen pieces will make, the help line while fewer than seven are chosen, and
/// the compose button, which asks before it sends "event_do_compose".
class control : public engine::sprite {
public:
    explicit control(const engine::texture_atlas* in_atlas);

    /// Shows a choice; for none, or no result, the panel is reset and the answer is false.
    bool refresh(int in_count, const logic::rebirth_piece::rebirth_piece_compose_data* in_data);

private:
    /// Every line at 0, the button off, the help line shown, and the price written on the button.
    void reset();
    void on_compose_btn();

    /// The four lines, top to bottom: the count chosen, the expected point, the expected stats, the dual chance.
    enum line { LINE_COUNT, LINE_POINT, LINE_STAT, LINE_DUAL, LINE_TOTAL };
    /// The panel's ground "list_item".
    engine::ref<engine::image> img_bg_;
    std::array<engine::ref<engine::text_field>, LINE_TOTAL> lines_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<btn_compose> btn_compose_;
};

} // namespace control

namespace list {

class item;

/// The grid of the owned pieces, which counts how many are chosen.
class list : public list_view<engine::ref<logic::rebirth_piece::rebirth_piece_info>> {
public:
    using list_view::list_view;
    /// Every owned piece anew from the top, the highest point first and a dual piece before others of its point.
    bool make(const engine::texture_atlas* in_atlas, const std::any& in_data = {});
    void set_select_count(int in_count) { select_count_ = in_count; }
    /// None chosen: the count back to 0, every entry drawn unselected.
    void unselect_all();
    int select_count() const { return select_count_; }

private:
    int select_count_ = 0;
};

} // namespace list

/// Melts seven owned rebirth pieces into one for gold. The panel above the grid tells what the new piece will be.
class rebirth_piece_compose : public popup_with<rebirth_piece_compose_arg, panel_popup> {
    using piece_ref = engine::ref<logic::rebirth_piece::rebirth_piece_info>;

public:
    /// A piece picked or let go in the grid.
    struct item_select {
        bool is_select = false;
        piece_ref info;
    };
    /// Both go through the game's hub: an entry's toggle, and the confirmed compose.
    static constexpr engine::event<const item_select&> EVENT_ITEM_SELECT{"event_item_select"};
    static constexpr engine::event<> EVENT_DO_COMPOSE{"event_do_compose"};

private:
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/level_up/level_up");
    }
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void reset_selection();
    void on_item_select(const item_select& in_select);
    void do_compose();
    void onHide() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }

    engine::ref<engine::text_field> txt_desc_;
    engine::ref<control::control> control_;
    engine::ref<engine::button> btn_close_;
    /// The chosen pieces, the owned records themselves, in the order of choosing.
    std::vector<piece_ref> selection_;
    /// The bridge's piece maker; its kind draw is the one the new piece is made with.
    stages::infinite_bridge::util_rebirth_piece util_rebirth_piece_;
};

} // namespace packbound::ui::popups::rebirth_piece_compose
