/*
 * Stands one unit, the hero or a pet, in a touchable holder and builds a new one when another id
 * is asked for. The setup hooks the holder's own touch and two events of the equipment manager; a
 * touch sends the shown id out through the game manager. The equipment handlers act on whatever
 * unit stands at that moment, and do nothing for a pet or while there is no unit.
 */
#include "game/contents/character_manage/view/character.h"

#include "game/logic/dress/local_data.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_factory.h"

namespace packbound::contents::character_manage {
namespace {

using logic::equipment::equipment_manager;

// Measured from the holder's origin, where the unit stands: 42 to either side, 104 above it and 8
// below.
constexpr engine::rect BODY{-42, -104, 84, 112};

engine::ref<obj::unit> make_hero(bool in_is_pvp_mode) {
    const auto hero = engine::make<obj::hero>(in_is_pvp_mode);
    hero->hide_mp_gauge();
    return hero;
}

} // namespace

void character::init() {
    ui_util::init_rect(this, BODY, theme::BLACK, 0, true);
    add_event_listener(engine::TOUCH, this, &character::on_touch);
    equipment_manager::getInstance().add_event_listener(equipment_manager::EVENT_TOUCH, this, &character::try_on);
    equipment_manager::getInstance().add_event_listener(equipment_manager::EVENT_EQUIP, this, &character::on_equip);
}

// Asks for a standing unit as well as the hero's type, so a handler that has passed this may use
// the unit without a check of its own.
bool character::is_hero() const { return unit_ && shown_.type == obj::unit_enum::UNIT_TYPE_HERO; }

// False, with the unit left as it is, when type and index both match the shown ones; a piece tried
// on therefore stays on. Otherwise the old unit is disposed before the new one is made.
bool character::refresh(const character_id& in_unit) {
    if (in_unit.type == shown_.type && in_unit.index == shown_.index) return false;
    shown_ = in_unit;
    unit_.dispose_and_reset();
    if (shown_.type == obj::unit_enum::UNIT_TYPE_HERO) {
        unit_ = make_hero(is_pvp_mode_);
    } else {
        unit_ = obj::pet_factory::make(-1, shown_.index);
    }
    add_child(unit_)->set_position(0, 0);
    // The unit takes no touches itself, so that a press falls to the holder and its listener.
    unit_->remove_touch_event();
    unit_->set_touchable(false);
    unit_->hide_hp_gauge();
    unit_->show();
    unit_->show_front();
    return true;
}

void character::on_touch(const engine::touch_event& in_touch) {
    if (!ui_util::is_touch_began(in_touch, this)) return;
    // Sends a copy, so a listener that refreshes this holder meanwhile does not change the id
    // being sent.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, character_id(shown_));
    play_click();
}

void character::try_on(int in_inventory_index, int in_equip_state) {
    if (!is_hero() || in_equip_state == logic::equipment::equipment_enum::EQUIP_STATE_WAREHOUSE) return;
    const auto* const piece =
        logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
            in_inventory_index);
    // Checked before the front model is reset, so an index without a piece leaves the hero's
    // present look.
    if (!piece) return;
    unit_->reset_equip_model_front();
    unit_->set_equip_model_front(
        logic::dress::local_data::getInstance().get_data_using_index(piece->base_data()->dress_index));
}

void character::on_equip(int, int in_inventory_index) {
    // Index 0 plays the animation, a negative one does not.
    if (is_hero() && in_inventory_index >= 0) unit_->ani_equip();
}

} // namespace packbound::contents::character_manage
