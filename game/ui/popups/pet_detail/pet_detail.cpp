/*
 * Runs a popup that shows one pet on the character screen's land, with a stat panel and a skill
 * panel that take turns. Building goes in stages: the atlas is requested first, then the
 * background picture, and only with that picture in hand does build make the land, the parts and
 * the close button. After that, show checks that the pet has a row, fills the panels and registers
 * for events; hiding and disposal both undo the registration. The chosen pet is kept as an index
 * and looked up in the table again wherever its data is needed.
 */
#include "game/ui/popups/pet_detail/pet_detail.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/pet/info_skill.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/contents/character_manage/pet_inventory/info_cube.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"
#include "game/contents/character_manage/view/character_view.h"
#include "game/contents/character_manage/view/layer_land.h"
#include "game/contents/pet_select/pet_select_take/pet/pet_manage.h"
#include "game/contents/pet_select/pet_select_take/view/character_view.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {
namespace {

namespace manage = contents::character_manage;
using manage::view::land_obj::menu_icon::menu_icon;
using obj::pet_table;
using equipment_enum = logic::equipment::equipment_enum;

// A function, so the width is read at each call: a width of 720 puts the centre at 668, 52, as far
// from the right edge as from the top.
engine::point CLOSE_CENTER() { return {enums::WIDTH() - 52, 52}; }
constexpr double BACKING_ALPHA = 0.01;

} // namespace

void pet_view::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, "popups/character_manage/character_manage");
}

void pet_view::init_contents() {
    // A failed load calls the same build with a null picture, so success and failure are told
    // apart in one place, before anything is made.
    file_loader::getInstance().load_img(img_path("full_img/character_manage/bg.jpg"), {this, &pet_view::build},
                                        {this, [this](const std::string& in_url) { build(in_url, nullptr); }}, true);
}

void pet_view::build(const std::string&, engine::texture* in_background) {
    if (!in_background) return fail_load(*this);
    // The stage and the parts keep the sizes of the shortest screen, in a frame in the middle of every screen; the
    // picture reaches beyond it.
    const manage::layout::fixed_frame frame;
    // The frame above is a local object that lives until build returns, so the parts made after
    // complete_init are still built under it.
    init_group();
    // A nearly clear backing fixes the popup's area and catches every touch on it.
    img_bg_ =
        kit::init_rect(group_, {0, 0, enums::WIDTH(), theme::MIN_SCREEN_HEIGHT}, theme::BLACK, BACKING_ALPHA, true);
    img_bg_layer_ = ui_util::init_img_using_texture(group_, in_background);
    // Half the difference in height centres the picture. With a frame 1000 high and a picture of
    // 1300, y is -150, so 150 reaches out at the top and at the bottom.
    img_bg_layer_->set_y(std::round((theme::MIN_SCREEN_HEIGHT - img_bg_layer_->height()) / 2));
    add_view();
    // Exactly one of the two build_parts calls runs. In this place the parts are added before the
    // close button, which therefore lies above them.
    if (!builds_parts_last()) build_parts(PET_PANEL_ROOM);
    keep_close(
        kit::add_close_button(group_, CLOSE_CENTER().x, CLOSE_CENTER().y, {this, &pet_view::on_close_click}, false));
    complete_init();
    if (builds_parts_last()) build_parts(PET_PANEL_ROOM);
}

// The flag keeps a second show without a hide between from registering twice. With no stage it
// stays false, so a later call can still register.
void pet_view::start_listening() {
    engine::sprite* const stage = this->stage();
    if (did_add_event_ || !stage) return;
    did_add_event_ = true;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this,
                                                   &pet_view::on_touch_unit);
    stage->add_event_listener(manage::view::layer_land::EVENT_SELECT_MENU, this, &pet_view::on_select_menu);
}

void pet_view::stop_listening() {
    // The exchange reads the flag and clears it in one step, so when onHide has already run, the
    // call from on_dispose does nothing.
    if (!std::exchange(did_add_event_, false)) return;
    game_manager::getInstance().remove_event_listeners(this);
    if (engine::sprite* const stage = this->stage()) stage->remove_event_listeners(this);
}

void pet_view::play_music() { game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_OUTGAME_BGM); }

bool pet_view::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    // This must come before has_subject, since a view may work out its subject in this step.
    begin_fill();
    if (!has_subject()) {
        hide(false);
        return false;
    }
    // The panels are filled before the listeners go on, so no menu event or touch from them
    // reaches half-filled parts.
    fill();
    start_listening();
    remove_click_event();
    play_music();
    return true;
}

void pet_view::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &pet_view::build});
    // Comes before free_parts, which resets the layer that stage() returns; after it there would
    // be no stage left to unregister from.
    stop_listening();
    img_bg_layer_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    free_parts();
    popup_base::on_dispose();
}

void pet_view::onHide() {
    popup_base::onHide();
    stop_listening();
}
void pet_view::stop_music() { game_manager::getInstance().dispatch_event(game_enum::EVENT_STOP_OUTGAME_BGM); }

// A click already taken since the last show is ignored; otherwise it is taken, clicks and closes with the fade.
void pet_view::on_close_click() {
    if (!claim_click(*this)) return;
    play_click();
    hide();
}

// Values other than these two are ignored. The way back from the skill to the stats is a touch on
// a pet, through on_touch_unit.
void pet_view::on_select_menu(int in_menu) {
    if (in_menu == menu_icon::MENU_ICON_PET_SKILL) show_skill();
    if (in_menu == menu_icon::MENU_ICON_PET_INVENTORY) show_gear();
}

void pet_detail::pet_detail::set_arg(const pet_detail_arg& in_arg) { pet_index_ = in_arg.pet_index; }

void pet_detail::pet_detail::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
    // Sent after the removal; it reads none of the popup's members and goes through the game
    // manager alone.
    stop_music();
}

void pet_detail::pet_detail::free_parts() {
    popup_taking::free_parts();
    pet_index_ = -1;
}

engine::ref<manage::pet::stat::stat_not_have> pet_detail::pet_detail::make_stat() {
    // The panel's lines stand light over the camp's dark land, the ability below them on the slate sheet.
    return engine::make<manage::pet::stat::stat_not_have>(atlas_);
}

void pet_detail::pet_detail::fill_panels() {
    // Dereferenced without a test because show has already run has_subject, which looks up the
    // same index and closes the view when there is no row.
    const obj::pet_data& pet = *pet_table::getInstance().get_data_using_index(pet_index_);
    stat_->set_info(&pet);
    stat_->show();
    // The skill panel is filled with the stats and waits, hidden, for the skill icon.
    const obj::unit_base_stat& base = pet.base_stat();
    info_skill_->set_info(base.skill_index, base.skill_cooltime, base.skill_duration, base.skill_ratio);
    info_skill_->hide();
}

// Swaps visibility alone: both panels keep what fill_panels gave them, so coming back from the
// skill needs no new lookup.
void pet_detail::pet_detail::show_stat() {
    stat_->show();
    info_skill_->hide();
}

} // namespace packbound::ui::popups
