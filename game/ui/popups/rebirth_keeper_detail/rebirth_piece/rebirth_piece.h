#pragma once

#include <optional>

#include "game/logic/rebirth_piece/rebirth_piece_data.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {
class rebirth_piece_stat_list;
}

/// What the keeper of a bridge floor may drop, under its view.
namespace packbound::ui::popups::rebirth_keeper_detail::rebirth_piece {

namespace list {

using logic::rebirth_piece::rebirth_piece_overview_info;

/// One kind of piece that the keeper may drop: its picture, name and point, and the range of each stat. A dual piece
/// says that two of its four stats come, at random.
class item : public list_row<rebirth_piece_overview_info>, public keeps_record<rebirth_piece_overview_info> {
public:
    /// Takes the kind it shows; every kind of the list is one.
    bool set_info(const rebirth_piece_overview_info& /*in_info*/) override { return true; }
    /// Draws its kind; nothing while the list is flung hard, as the list draws it again when the fling ends.
    void refresh() override;

private:
    void init() override;

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_point_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<rebirth_piece_stat_list> stats_;
};

/// The kinds two to a row, 7 apart and 6 between rows, on a pool of two rows.
class list : public list_view<rebirth_piece_overview_info> {
public:
    /// Joins the block before its cells and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_box, engine::container* in_block);

    /// Lists the kinds in their order; false, and the list left empty, for none. The rows draw their pictures from the
    /// shared atlas, so the atlas may be null.
    bool make(const engine::texture_atlas* in_atlas, const std::vector<rebirth_piece_overview_info>* in_data);
};

} // namespace list

/// The help line on how many pieces the keeper of a floor drops, over the kinds of piece that can drop there.
class rebirth_piece : public engine::sprite {
public:
    /// The help line across its top; the list comes with `init_list`.
    rebirth_piece();

    /// Once: the list of 633 x 400 below the help line.
    void init_list();
    /// Lists the kinds of that floor and says how many drop; false without its piece maker.
    bool refresh(int in_stage_lv);

protected:
    void on_dispose() override;
    /// Once each; false without the list or when already so.
    bool add_event();
    bool remove_event();

private:
    engine::ref<engine::text_field> txt_help_;
    engine::ref<list::list> list_obj_;
    std::optional<stages::infinite_bridge::util_rebirth_piece> util_rebirth_piece_;

protected:
    bool did_add_event_ = false;
};

} // namespace packbound::ui::popups::rebirth_keeper_detail::rebirth_piece
