/*
 * Builds and fills the panel for one cube: picture, name, stats and the buttons to equip, sell and
 * lock. The constructor makes all parts once and starts hidden; set_info then fills them and
 * stores the cube, the pet and whether the cube is worn, without changing the panel's own
 * visibility. The equip, sell and picture handlers read that stored state when they run, so they
 * act on the cube of the last successful set_info and do nothing after a reset. The lock button
 * instead keeps an inventory number of its own.
 */
#include "game/contents/character_manage/pet_inventory/info_cube.h"

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::contents::character_manage::pet_inventory::info {
namespace {

using logic::cube::cube_manager;
using logic::equipment::equipment_enum;
using namespace inventory::info::item_head;

constexpr engine::point SYMBOL_POS{76, -21};

cube_info* bag_cube(int in_inventory_index) {
    return logic::cube::info::cube_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
}

} // namespace

info_cube::info_cube(engine::texture_atlas* in_atlas) {
    set_visible(false);
    const engine::rect box = inventory::inven::equipment_sheet(in_atlas).info;
    // Each take cuts its piece off the rectangle it is given, so the order of the calls is the
    // layout: picture column, button column, name, and the stats in what remains.
    engine::rect room = box.grown(-PADDING);
    engine::rect left = kit::take_left(room, PICTURE_SIZE, layout::GAP);
    const engine::rect picture = kit::take_top(left, PICTURE_SIZE, 0);
    inventory::info::add_head_picture(this, in_atlas, picture, img_bg_, pic_);
    pic_->set_symbol_pos(SYMBOL_POS.x, SYMBOL_POS.y);
    inventory::info::open_detail_on_touch_end(this, pic_.get(), [this] {
        if (!cube_) return;
        obj::reward_manager::getInstance().show_detail_popup_cube(cube_->cube_index(), cube_.get(), false, -1);
    });

    // The buttons stand where the equipment panel's stand, at the size of the one face, with ink captions.
    engine::texture* const button_face = in_atlas->get_texture(BUTTON_FACE);
    engine::rect buttons = kit::take_right(room, button_face->width(), theme::GRID);
    // The name stands in one colour, whatever the cube's grade.
    txt_name_ =
        kit::add_text(this, kit::take_top(room, NAME_HEIGHT, 0), "",
                      theme::BODY_LIGHT.sized(theme::SIZE_TAB).colored(theme::LIGHT_VIOLET), text_align_enum::LEFT);
    const double gap = layout::stretched(2, layout::GAP);
    btn_equip_ =
        inventory::info::add_column_button(this, button_face, buttons, gap, "", {this, [this] { toggle_equip(); }});
    btn_sell_ = inventory::info::add_column_button(
        this, button_face, buttons, gap, lang_text(lang_enum::SELL),
        {this, [this] {
             if (!cube_) return;
             // The confirmation keeps its own reference, so its answer concerns the cube asked
             // about even if the panel has since moved on or been reset. Comparing pointers also
             // covers a reused number: if number 12 now belongs to another cube, nothing is sold.
             const engine::ref<cube_info> asked = cube_;
             inventory::info::ask_to_sell(
                 asked->is_lock(), lang_enum::LOCK_CUBE_NOT_SELL,
                 [&asked] {
                     // This builder borrows the local reference, so it has to run before the click
                     // handler returns; the confirming callback below holds a copy and may run
                     // later.
                     return lang_text(lang_enum::CUBE_SELL_CONFIRM, UserCurrency::thousandsSeperate(asked->sell_cost()),
                                      cube_manager::getInstance().str_name_using_data(asked->data(), false));
                 },
                 {this, [asked] {
                      // Nothing is sold once the cube has left the bag.
                      if (bag_cube(asked->inventory_index()) == asked.get())
                          cube_manager::getInstance().sell(asked->inventory_index(), true, true, true, true, true);
                  }});
         }});

    // The lock acts on the bag's cube of the button's number, whatever the panel shows.
    btn_lock_ = add_child(engine::make<lock_btn>(in_atlas));
    btn_lock_->add_event_listener(engine::TRIGGERED,
                                  engine::callback<>{this, [this] {
                                                         // Looked up anew at each trigger, so a number whose
                                                         // cube is gone does nothing.
                                                         cube_info* const found = bag_cube(btn_lock_->inventory_index_);
                                                         if (!found) return;
                                                         inventory::info::toggle_item_lock(*found, *btn_lock_,
                                                                                           btn_lock_->inventory_index_,
                                                                                           lang_enum::CUBE_LOCK);
                                                     }});
    // The lock stands below the two column buttons, but moves up if its caption would pass the
    // column's bottom by more than half the padding. For instance, with the free space from 300 to
    // 340, a caption ending at 60 and a padding of 20, it stands at min(300, 290) = 290.
    btn_lock_->set_position(
        buttons.x,
        std::min(buttons.y, buttons.bottom() - (lock_btn::CAPTION.y + lock_btn::CAPTION.height) + PADDING / 2));

    // The stat panel comes over the buttons.
    info_stat_ = add_child(engine::make<inventory::info::info_stat>(room.width));
    info_stat_->set_position(room.x, room.y);
}

bool info_cube::set_info(int in_inventory_index, unsigned in_equip_state, int in_pet_index) {
    cube_info* const cube = bag_cube(in_inventory_index);
    // Checked before anything is written, so a failed call leaves the former cube on the panel
    // with its buttons still acting on it.
    if (!cube || !cube->data()) return false;

    cube_ = cube;
    pet_index_ = in_pet_index;

    pic_->set_info_using_info(cube, true);

    // Cubes have no warehouse; a hidden lock button keeps the number and face it last had.
    const bool is_worn = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    // A worn cube shows only the equip button, a cube in the bag all three, and any other state
    // none. In that last case is_equipped_ keeps its old value, while the button that reads it is
    // hidden.
    const bool is_in_bag = in_equip_state == equipment_enum::EQUIP_STATE_INVENTORY;
    btn_equip_->set_visible(is_worn || is_in_bag);
    if (is_worn || is_in_bag) btn_equip_->text(equip_caption(is_worn));
    btn_sell_->set_visible(is_in_bag);
    btn_lock_->set_visible(is_in_bag);
    if (is_in_bag) btn_lock_->set_info(cube->inventory_index(), cube->is_lock());
    if (is_worn || is_in_bag) is_equipped_ = is_worn;

    txt_name_->set_text(cube_manager::getInstance().str_name_using_data(cube->data(), true));
    // The spacing depends on how many stats the cube has, so it is worked out again for each cube
    // and set before the lines are filled.
    info_stat_->interval_y(inventory::info::place_item_lines(txt_name_, info_stat_, img_bg_->y() + ORIGIN_BELOW_PICTURE,
                                                             cube->total_stat_size(), false));
    info_stat_->set_info_using_cube(cube, in_pet_index, in_inventory_index);
    return true;
}

bool info_cube::toggle_equip() {
    if (!cube_) return false;
    // For pet 3 and cube 12 this asks for number 12 when the cube is in the bag, and for -1, no
    // cube, when it is worn. The worn flag is not flipped here; it changes with the next set_info
    // or reset.
    cube_manager::getInstance().set_equip(pet_index_, is_equipped_ ? -1 : cube_->inventory_index(), true, true);
    return true;
}

bool info_cube::reset() {
    // Dropping the cube is what makes the handlers return early. The pet's number, the name and
    // the lock button's number stay until the next set_info.
    cube_.reset();
    is_equipped_ = false;
    info_stat_->reset();
    return true;
}

void info_cube::hide() {
    set_visible(false);
    reset();
}

void info_cube::on_dispose() {
    img_bg_.dispose_and_reset();
    pic_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    btn_equip_.dispose_and_reset();
    btn_sell_.dispose_and_reset();
    btn_lock_.dispose_and_reset();
    info_stat_.dispose_and_reset();
    // The cube is only released, not disposed like the parts above, because the bag's manager
    // hands out the same object.
    cube_.reset();
    engine::sprite::on_dispose();
}

} // namespace packbound::contents::character_manage::pet_inventory::info
