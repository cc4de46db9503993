#include "game/contents/pet_select/pet_select_take/pet_select_take.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/contents/character_manage/pet_inventory/info_cube.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/view/character_view.h"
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
#include "game/ui/popups/stat/stat.h"

namespace packbound::contents::pet_select::pet_select_take {
namespace {

using character_manage::view::land_obj::menu_icon::menu_icon;

} // namespace

void pet_select_take::add_view() {
    // A pet on offer wears nothing yet.
    view_ = group_->add_child(engine::make<view::character_view>(atlas_));
    // The pet's feet stand at that height.
    view_->set_y(feet_y());
}

engine::sprite* pet_select_take::stage() const { return view_.get(); }

void pet_select_take::build_parts(const engine::rect& in_room) {
    pet_manage_ = group_->add_child(engine::make<pet::pet_manage>(atlas_));
    // The strip runs along the foot of the frame, which the part measures from where it stands.
    pet_manage_->set_position(in_room.x, in_room.y);
    pet_manage_->init_list(atlas_);
}

void pet_select_take::free_parts() {
    pet_manage_.dispose_and_reset();
    view_.dispose_and_reset();
    deck_index_ = -1;
}

bool pet_select_take::show(popup_arg in_arg) {
    // The pick sets up its own panels in place of the pet view's: the argument, then the plain show.
    if (const pet_select_take_arg* const given = in_arg.as<pet_select_take_arg>()) set_arg(*given);
    if (!panel_popup::show(in_arg)) return false;
    start_listening();
    remove_click_event();
    pet_manage_->show();
    pet_manage_->set_deck_index(deck_index_);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    play_music();
    return true;
}

void pet_select_take::set_arg(const pet_select_take_arg& in_arg) { deck_index_ = in_arg.deck_index; }

bool pet_select_take::hide(bool in_use_tween) {
    popup_taking::hide(in_use_tween);
    ui::popups::stat::show_on_hub();
    return true;
}

void pet_select_take::onHide() {
    popup_base::onHide();
    stop_listening();
    // The music goes back before the choice is taken off the screen.
    stop_music();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void pet_select_take::refresh_pet(const std::optional<character_id>& in_unit) {
    // A pet without its row leaves the figure as it was and the stat panel empty.
    if (!in_unit || in_unit->type != obj::unit_enum::UNIT_TYPE_PET) return;
    view_->refresh_character_pet(in_unit->index);
    view_->select_menu(menu_icon::MENU_ICON_PET);
    pet_manage_->set_info(in_unit->index, view_->slot_index(), false);
}

void pet_select_take::show_skill() { pet_manage_->show_skill_info(); }

} // namespace packbound::contents::pet_select::pet_select_take
