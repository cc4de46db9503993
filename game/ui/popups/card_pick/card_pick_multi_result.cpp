/*
 * Lists the cards of a pick in a grid, with the count of each type below it, and pops them in one
 * after another. init_contents() builds the empty frame; show() first cleans the card list, then
 * sets the counts and refills the grid through add_card(). Both steps rely on the cleaned list,
 * since they use find_card's result without a check.
 */
#include "game/ui/popups/card_pick/card_pick_multi_result.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/card/card_manager.h"
#include "game/logic/card/data/card_data.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_scale.h"

namespace packbound::ui::popups {
namespace {

namespace card_enum = logic::card::card_enum;

constexpr double PANEL_WIDTH = 736;
constexpr double PANEL_HEIGHT = 652;
constexpr double COUNTS_HEIGHT = 48;
constexpr double CONFIRM_WIDTH = 280;
constexpr int COLUMNS = 5;
constexpr double CARD_SIZE = 120;
constexpr double NAME_HEIGHT = 56;
// A cell is 128 wide and 176 high, the card's 120 plus 56 for the name. Five columns take 640 of
// the panel's 736.
constexpr engine::point PITCH{128, CARD_SIZE + NAME_HEIGHT};
constexpr double POP_SEC = 0.3;
// With ten cards the last starts after 9 * 0.07 = 0.63 seconds and is done at 0.93.
constexpr double POP_INTERVAL_SEC = 0.07;
constexpr double POP_START_SCALE = 0.3;

} // namespace

// The room is used up from the bottom: the confirm button, the counts above it, and the rest as
// the inset for the grid.
void card_pick_multi_result::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, lang_text(lang_enum::CARD_PICK_10_RESULT), false);
    kit::add_button(group_,
                    kit::centered(kit::take_bottom(room, kit::BUTTON_HEIGHT), CONFIRM_WIDTH, kit::BUTTON_HEIGHT),
                    kit::hue::green, lang_text(lang_enum::TXT_CONFIRM), {this, &card_pick_multi_result::onClose});
    txt_counts_ = kit::add_text(group_, kit::take_bottom(room, COUNTS_HEIGHT), "");
    kit::add_surface(group_, kit::surface::inset, room);
    grid_ = kit::init_sprite(group_, room.center().x - PITCH.x * COLUMNS / 2, room.y + theme::MARGIN);
    complete_init();
}

bool card_pick_multi_result::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // A reference, so the filter changes arg_ itself and add_card() indexes the same filtered
    // list.
    std::vector<int>& cards = arg_.card_index_vec;
    std::erase_if(cards, [](int in_index) { return !card_shop_util::find_card(in_index); });
    // Counts places in the list, so a card drawn twice counts twice.
    const auto count_of = [&cards](int in_type) {
        return static_cast<int>(std::count_if(cards.begin(), cards.end(), [in_type](int in_index) {
            return card_shop_util::find_card(in_index)->type == in_type;
        }));
    };
    txt_counts_->set_text(lang_text(lang_enum::CARD_PICK_10_RESULT2, count_of(card_enum::TYPE_PET),
                                    count_of(card_enum::TYPE_EQUIPMENT), count_of(card_enum::TYPE_NORMAL)));
    // Clears the cells of an earlier show, which would otherwise lie under the new ones.
    grid_->remove_children(true);
    for (int position = 0; position < std::ssize(cards); ++position) add_card(position);
    return true;
}

// The position must lie within the filtered list.
void card_pick_multi_result::add_card(int in_position) {
    const logic::card::data::card_data& row = *card_shop_util::find_card(arg_.card_index_vec[in_position]);
    // Whole-number remainder and division come before the pitch: position 7 is column 2, row 1, at
    // x 256 and y 176.
    engine::sprite* const cell =
        kit::init_sprite(grid_, in_position % COLUMNS * PITCH.x, in_position / COLUMNS * PITCH.y);
    const engine::callback<card_frame*> show_big{this, [](card_frame* in_card) {
                                                     logic::card::card_manager::getInstance().show_pick_card(
                                                         in_card->card_index(), false, false);
                                                 }};
    card_frame* const card = cell->add_child(engine::make<card_frame>(show_big, CARD_SIZE, CARD_SIZE));
    // Centres the card in its cell, with 4 on each side.
    card->set_x((PITCH.x - CARD_SIZE) / 2);
    card->set_info(row.index, 1);
    kit::add_text(cell, {0, CARD_SIZE, PITCH.x, NAME_HEIGHT}, row.name(),
                  {theme::SIZE_SMALL, card_enum::get_color(row.type)}, text_align_enum::CENTER, text_align_enum::TOP);
    // The cell is scaled, not the card, so the name grows along with it.
    tween_scale_brief::play_tween(cell, POP_SEC, in_position * POP_INTERVAL_SEC, POP_START_SCALE, 1, false, 0, 0, {});
}

void card_pick_multi_result::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
