#include "game/ui/widgets/figure_holder.h"

#include "game/logic/dress/local_data.h"
#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/type/varid/monster_varid.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_factory.h"

namespace packbound {
namespace {

/// The hero, or the duel's opponent in the hero's place, carries a mana gauge.
void hide_mp_gauge(obj::unit::unit& in_figure) {
    if (auto* const hero = dynamic_cast<obj::hero::hero*>(&in_figure))
        hero->hide_mp_gauge();
    else if (auto* const opponent = dynamic_cast<obj::monster_varid*>(&in_figure))
        opponent->hide_mp_gauge();
}

} // namespace

void figure_holder::init() {
    // A touch on the figure reaches the holder.
    add_event_listener(engine::TOUCH, this, &figure_holder::on_touch);
}

void fitting_figure::init() {
    figure_holder::init();
    if (std::exchange(did_add_event_, true)) return;
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    pieces.add_event_listener(logic::equipment::equipment_manager::EVENT_TOUCH, this, &fitting_figure::on_touch_piece);
    pieces.add_event_listener(logic::equipment::equipment_manager::EVENT_EQUIP, this, &fitting_figure::on_equip);
}

void fitting_figure::on_dispose() {
    if (std::exchange(did_add_event_, false))
        logic::equipment::equipment_manager::getInstance().remove_event_listeners(this);
    figure_holder::on_dispose();
}

void fitting_figure::on_touch_piece(int in_inventory_index, unsigned in_equip_state) {
    if (in_equip_state == logic::equipment::equipment_enum::EQUIP_STATE_WAREHOUSE) return;
    const auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    if (const auto* const piece = bag.get_item_using_inventory_index(in_inventory_index)) try_on(*piece);
}

void fitting_figure::on_equip(unsigned, int in_inventory_index) {
    if (in_inventory_index >= 0) ani_equip();
}

bool figure_holder::is_hero() const { return unit_ && character_type_ == obj::unit_enum::UNIT_TYPE_HERO; }

bool figure_holder::refresh(const character_id& in_unit) {
    if (in_unit.type == character_type_ && in_unit.index == character_index_) return false;
    if (in_unit.type == obj::unit_enum::UNIT_TYPE_HERO) {
        set_unit(in_unit, engine::make<obj::hero::hero>(is_pvp_mode()));
        return true;
    }
    if (in_unit.type != obj::unit_enum::UNIT_TYPE_PET) return false;
    engine::ref<obj::pet::pet> pet = pet_factory_.make(-1, in_unit.index);
    if (!pet) return false;
    set_unit(in_unit, pet);
    return true;
}

void figure_holder::set_unit(const character_id& in_id, obj::unit::unit* in_figure) {
    character_type_ = in_id.type;
    character_index_ = in_id.index;
    unit_.dispose_and_reset();
    unit_ = add_child(in_figure);
    unit_->set_position(0, 0);
    unit_->remove_touch_event();
    unit_->hide_hp_gauge();
    hide_mp_gauge(*unit_);
    // A new figure stands from its front model's own idle; the holder's show is not run for it.
    unit_->show_front();
    if (greys_figure()) unit_->set_filter(engine::color_filter{.gray = true});
    on_unit_set();
}

void figure_holder::show() {
    if (unit_) unit_->show();
    set_visible(true);
}

void figure_holder::hide() {
    if (unit_) unit_->hide();
    set_visible(false);
}

void figure_holder::clear() {
    unit_.dispose_and_reset();
    character_type_ = obj::unit_enum::UNIT_TYPE_HERO;
    character_index_ = -1;
}

void figure_holder::on_touch(const engine::touch_event& in_touch) {
    if (ui_util::is_touch_began(in_touch, this)) touched();
}

void figure_holder::touched() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT,
                                               character_id{character_type_, character_index_});
    play_click();
}

void fitting_figure::try_on(const logic::equipment::info::equipment_info& in_piece) {
    if (!is_hero() || !in_piece.base_data()) return;
    unit_->reset_equip_model_front();
    unit_->set_equip_model_front(
        logic::dress::local_data::getInstance().get_data_using_index(in_piece.base_data()->dress_index()));
}

void fitting_figure::ani_equip() {
    if (is_hero()) unit_->ani_equip();
}

} // namespace packbound
