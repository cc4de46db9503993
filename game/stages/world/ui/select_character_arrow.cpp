/*
 * Places a pair of arrows by the selected hero or team slot and turns each press into a step of -1
 * or 1 through the costumes or the pets. The selection is shared state: the select methods record
 * it, and the press handlers read it at the moment of the press. Hero and slot are never selected
 * together, since both select methods reset before they record their own.
 */
#include "game/stages/world/ui/select_character_arrow.h"

#include "game/common_lib/image/image_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::world {
namespace {

constexpr engine::point LEFT_PLACE{-15, 5};
constexpr engine::point RIGHT_PLACE{152, 5};
constexpr double CENTER_SHIFT = 20;

} // namespace

void select_character_arrow::init() {
    btn_arrow_left_ = ui_util::init_btn(this, common_atlas(), embed_image_common_name::select_character_arrow_left, "",
                                        {this,
                                         [this] {
                                             play_click();
                                             if (is_select_hero_) {
                                                 logic::dress::full_set::full_set_manager::getInstance().change_use(-1);
                                                 return;
                                             }
                                             // With neither hero nor slot selected, a press only
                                             // makes its click.
                                             if (slot_index_ == -1) return;
                                             obj::pet_info_manager::getInstance().change_use_pet(slot_index_, -1);
                                             // The pet-change lesson waits for this press.
                                             tutorial::advance_tutorial();
                                         }},
                                        LEFT_PLACE.x, LEFT_PLACE.y, true);
    // The right arrow is the left one mirrored, in the box that starts at its place.
    btn_arrow_right_ = ui_util::init_btn(this, common_atlas(), embed_image_common_name::select_character_arrow_left, "",
                                         {this,
                                          [this] {
                                              play_click();
                                              if (is_select_hero_) {
                                                  logic::dress::full_set::full_set_manager::getInstance().change_use(1);
                                              } else if (slot_index_ != -1) {
                                                  obj::pet_info_manager::getInstance().change_use_pet(slot_index_, 1);
                                              }
                                          }},
                                         RIGHT_PLACE.x, RIGHT_PLACE.y, true);
    if (btn_arrow_right_) {
        // The mirrored button extends leftward from its x, so x moves right by the width: at a
        // width of 40 it stands at 192 and covers 152 to 192.
        btn_arrow_right_->set_scale_x(-1);
        btn_arrow_right_->set_x(RIGHT_PLACE.x + btn_arrow_right_->width());
    }
}

bool select_character_arrow::select_hero(double in_x, double in_y) {
    // A repeated selection returns before set_pos, so the arrows stay put even when the centre has
    // changed.
    if (is_select_hero_) return false;
    reset();
    is_select_hero_ = true;
    show();
    set_pos(in_x, in_y);
    return true;
}

bool select_character_arrow::select_unit(int in_slot, double in_x, double in_y) {
    // Compared before reset(), which would wipe the slot.
    if (slot_index_ != -1 && slot_index_ == in_slot) return false;
    reset();
    slot_index_ = in_slot;
    show();
    set_pos(in_x, in_y);
    return true;
}

void select_character_arrow::set_pos(double in_center_x, double in_center_y) {
    // For a box of 200 by 50 and a centre of (300, 100), this gives (220, 95).
    set_position(in_center_x - width() / 2 + CENTER_SHIFT, in_center_y - height() / 2 + CENTER_SHIFT);
}

void select_character_arrow::hide(bool in_need_reset) {
    // Without the reset, selecting the same target again answers false and leaves the arrows
    // hidden until show() is called.
    if (in_need_reset) reset();
    set_visible(false);
}

} // namespace packbound::stages::world
