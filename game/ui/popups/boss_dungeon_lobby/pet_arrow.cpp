/*
 * Shows a pair of arrows around one pet and exchanges that pet for the previous or next one in its
 * place. `select_unit` decides whether the pet can be served, remembers it in `pet_index_` and
 * places the pair. A tap runs `change_pet`, which asks the pet manager for the exchange, follows
 * the pet that came in and tells the listeners.
 */
#include "game/ui/popups/boss_dungeon_lobby/pet_arrow.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::popups::boss_dungeon_lobby {
namespace {

constexpr double ARROW_GAP = 70;
constexpr double ARROW_SHIFT = 20;
// A team pet can be exchanged with more than three pets owned, a reserve pet only with five.
constexpr int FEWEST_FOR_TEAM = 4;
constexpr int FEWEST_FOR_RESERVE = 5;

} // namespace

void pet_arrow::init() {
    engine::texture* const arrow = common_texture(embed_image_common_name::select_character_arrow_left);
    btn_left_ = ui_util::init_btn_using_texture(this, arrow, nullptr, {this, [this] { change_pet(-1); }}, 0, 0, true);
    btn_right_ = ui_util::init_btn_using_texture(this, arrow, nullptr, {this, [this] { change_pet(1); }}, 0, 0, true);
    // Mirrors the left arrow's picture, so the button extends leftwards from its x; `set_pos`
    // relies on this.
    btn_right_->set_scale_x(-1);
    hide();
}

bool pet_arrow::select_unit(int in_pet_index, double in_center_x, double in_center_y) {
    const obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    const int fewest = pets.get_slot_index(in_pet_index) >= 0 ? FEWEST_FOR_TEAM : FEWEST_FOR_RESERVE;
    // A refusal changes nothing: arrows already standing beside another pet stay there. With four
    // pets owned, a team pet passes and a reserve pet does not.
    if (in_pet_index < 0 || in_pet_index == pet_index_ || pets.data_length() < fewest) return false;
    pet_index_ = in_pet_index;
    show();
    // The pair is centred a little below and to the right of the pet's centre.
    set_pos(in_center_x + ARROW_SHIFT, in_center_y + ARROW_SHIFT - (parent() ? parent()->y() : 0));
    return true;
}

void pet_arrow::hide(bool in_need_reset) {
    set_visible(false);
    // Without the reset the pet is still remembered, so `select_unit` refuses it and only `show`
    // brings the arrows back.
    if (in_need_reset) reset();
}

void pet_arrow::set_pos(double in_center_x, double in_center_y) {
    const double y = in_center_y - btn_left_->height() / 2;
    // Both middles end up 70 from the centre. With a width of 60 and a centre of 300, the left
    // button spans 200 to 260, and the mirrored right one, placed at 400, spans 340 to 400.
    btn_left_->set_position(in_center_x - ARROW_GAP - btn_left_->width() / 2, y);
    btn_right_->set_position(in_center_x + ARROW_GAP + btn_right_->width() / 2, y);
}

void pet_arrow::on_dispose() {
    btn_left_ = ui_util::clear_btn(btn_left_.get());
    btn_right_ = ui_util::clear_btn(btn_right_.get());
    reset();
    engine::sprite::on_dispose();
}

void pet_arrow::change_pet(int in_offset) {
    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    // Stays -1 when the pet has no place or the manager refuses, and then no event is sent.
    int changed = -1;
    if (const int slot = pets.get_slot_index(pet_index_); slot >= 0) {
        // The place stays while its pet changes, so the newcomer is read back by slot.
        if (pets.change_use_pet(slot, in_offset)) changed = pets.get_use_index(slot);
    } else if (const int reserve = pets.get_sub_slot_index(pet_index_); reserve >= 0) {
        if (pets.change_sub_use_pet(reserve, in_offset)) changed = pets.get_sub_use_index(reserve);
    }
    if (changed < 0) return;
    // The arrows serve the pet that came in.
    pet_index_ = changed;
    dispatch_event(EVENT_CHANGE_PET, changed);
}

} // namespace packbound::ui::popups::boss_dungeon_lobby
