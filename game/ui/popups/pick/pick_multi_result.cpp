/*
 * Shows the pieces won by a multiple pick as a grid of pictures, with a button that runs the same
 * pick again. The popup's argument carries both the pieces and the equipment type; show hands the
 * pieces to the list, whose cells draw them and open a detail popup on touch. Repeating goes from
 * the button to a confirm popup and from there to the equipment manager. One card check steers the
 * caption, the question and the way of paying. A second, small popup at the end has just a panel
 * and a title.
 */
#include "game/ui/popups/pick/pick_multi_result.h"

#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

using ee = logic::equipment::equipment_enum;
using card_enum = logic::equipment::equipment_card::equipment_card_enum;
using piece_ref = engine::ref<logic::equipment::info::equipment_info>;
using logic::equipment::equipment_manager;

constexpr double PANEL_WIDTH = 680;
// Two rows of pieces over the price picture.
constexpr double PANEL_HEIGHT = 540;
constexpr double CELL_SIZE = 112;
// Five cells to a line put ten pieces in two rows. A full line is 5 * 112 + 4 * 6 = 584 wide, and
// two rows with their gap are 2 * 112 + 18 = 242 high.
constexpr list_layout GRID{.item_width = CELL_SIZE,
                           .item_height = CELL_SIZE,
                           .line_length = 5,
                           .gap_h = 6,
                           .gap_v = 18,
                           .start_x = 2,
                           .start_y = 24};
constexpr double BUTTON_WIDTH = 320;
constexpr double BUTTON_HEIGHT = kit::BUTTON_HEIGHT + 16;
/// The gold price of ten picks, a fixed caption.
constexpr std::string_view GOLD_CAPTION = "90,000G";

/// A new piece in the slot of its grade; the ten show as pictures only, and a touch tells a piece's name and
/// details.
class result_cell : public list_row<piece_ref> {
    void init() override {
        slot_ = kit::add_slot(this, kit::hue::slate, {0, 0, CELL_SIZE, CELL_SIZE});
        pic_ = add_child(engine::make<equipment_pic>("pick_result"));
        kit::fit(pic_, {0, 0, CELL_SIZE, CELL_SIZE});
    }

    // A piece that is null or has no base data ends the refresh before the picture or the hue is
    // touched. The level is set only once the picture has accepted the piece's index.
    void refresh() override {
        const auto* piece = info().get();
        if (!piece || !piece->base_data()) return;
        if (pic_->set_info(piece->equipment_index(), false)) pic_->set_lv(piece->lv());
        kit::set_slot_hue(slot_, equipment_grade_hue(piece->data()->grade()));
    }

    void on_click() override {
        play_click();
        // The detail popup needs a piece to describe, so a cell without one answers a touch with
        // the click sound alone.
        if (auto* piece = info().get())
            obj::reward_manager::getInstance().show_detail_popup_equipment(
                piece->equipment_index(), piece, false, false, true, logic::equipment::equipment_kind::NONE,
                logic::equipment::equipment_kind::NONE);
    }

    engine::ref<kit::part> slot_;
    engine::ref<equipment_pic> pic_;
};

} // namespace

void equipment_pick_normal_free_multi_result::init_contents() {
    // The panel gives way on a low screen: with a height of 600 it becomes 600 - 96 = 504 instead
    // of 540.
    engine::rect room =
        init_panel(PANEL_WIDTH, std::min(PANEL_HEIGHT, enums::HEIGHT() - 96), lang_text(lang_enum::PICK_10_RESULT));
    // This cuts the button band off room, so it has to run before the well and the list are sized
    // from what remains.
    const engine::rect buttons = kit::take_bottom(room, BUTTON_HEIGHT, theme::GAP);
    kit::add_surface(group_, kit::surface::well, room);
    list_ = add_list<result_cell>(group_, room.grown(-theme::GRID), GRID);
    // Built without a caption, since the way of paying depends on the argument; show sets it.
    btn_again_ = kit::add_button(group_, kit::centered(buttons, BUTTON_WIDTH, BUTTON_HEIGHT), kit::hue::gold, "",
                                 {this, &equipment_pick_normal_free_multi_result::ask_again}, false);
    complete_init();
}

// A negative id from paying_card means that no card pays for this type, and it is tested first so
// that it never reaches get_count. Holding fewer cards than a whole multiple pick needs counts as
// having none: nine cards toward ten picks give false, and the pick is paid in gold.
bool equipment_pick_normal_free_multi_result::has_cards() const {
    const int card = logic::equipment::equipment_card::paying_card(ee::GRADE_TYPE_NORMAL, arg_.type);
    return card >= 0 && logic::equipment::equipment_card::equipment_card_info_manager::getInstance().get_count(card) >=
                            card_enum::PICK_NORMAL_MULTI_COUNT;
}

bool equipment_pick_normal_free_multi_result::show(popup_arg in_arg) {
    // The base show comes first and may refuse; arg_ is read only after it has succeeded.
    if (!popup_with::show(in_arg)) return false;
    list_->make_list(arg_.info_vec);
    btn_again_->text(has_cards() ? lang_text(lang_enum::PICK_10_2) : std::string(GOLD_CAPTION));
    return true;
}

// Nothing is spent here. The question names the card or the ordinary pick according to has_cards,
// and pick_again runs as the confirm popup's callback.
void equipment_pick_normal_free_multi_result::ask_again() {
    play_click();
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONFIRM),
        lang_text(has_cards() ? lang_enum::EQUIPMENT_CARD_USE_CONFIRM : lang_enum::EQUIPMENT_PICK_CONFIRM),
        {this, &equipment_pick_normal_free_multi_result::pick_again});
}

void equipment_pick_normal_free_multi_result::pick_again() {
    logic::stat_obj::stat_obj_manager& bag = logic::stat_obj::stat_obj_manager::getInstance();
    // The whole batch must fit before any pick is started. Landing exactly on the limit is
    // allowed: if the limit were 100, ten picks would pass with 90 objects held and be refused
    // with 91.
    if (bag.inventory_obj_count() + card_enum::PICK_NORMAL_MULTI_COUNT >
        logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX) {
        bag.show_inventory_max_popup();
        return;
    }
    equipment_manager& picks = equipment_manager::getInstance();
    // The cards are counted anew at this point, so the payment follows what the player holds on
    // confirming and not the caption set by show.
    if (has_cards()) {
        picks.pick_normal_free_ten(arg_.type);
    } else {
        picks.pick_normal_multi(arg_.type);
    }
}

void equipment_pick_normal_free_multi_result::onHide() {
    popup_with::onHide();
    // Kept as the last step, after the base has done its own hiding, because it takes this popup
    // out of the manager; no member is used after it.
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups

namespace packbound::ui::popups {

void equipment_pick_normal_free::init_contents() {
    init_panel(560, 360, lang_text(lang_enum::TXT_PICK_FREE));
    complete_init();
}

void equipment_pick_normal_free::onHide() {
    panel_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
