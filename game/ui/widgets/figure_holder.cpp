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

template <class Holder> void fitting_figure<Holder>::init() {
    Holder::init();
    if (std::exchange(did_add_event_, true)) return;
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    pieces.add_event_listener(logic::equipment::equipment_manager::EVENT_TOUCH, this, &fitting_figure::on_touch_piece);
    pieces.add_event_listener(logic::equipment::equipment_manager::EVENT_EQUIP, this, &fitting_figure::on_equip);
}

template <class Holder> void fitting_figure<Holder>::stop_following_pieces() {
    if (std::exchange(did_add_event_, false))
        logic::equipment::equipment_manager::getInstance().remove_event_listeners(this);
}

template <class Holder> void fitting_figure<Holder>::on_dispose() {
    stop_following_pieces();
    Holder::on_dispose();
}

template <class Holder> void fitting_figure<Holder>::on_touch_piece(int in_inventory_index, unsigned in_equip_state) {
    if (!is_hero() || in_equip_state == logic::equipment::equipment_enum::EQUIP_STATE_WAREHOUSE) return;
    const auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    if (const auto* const piece = bag.get_item_using_inventory_index(in_inventory_index)) try_on(*piece);
}

template <class Holder> void fitting_figure<Holder>::on_equip(unsigned, int in_inventory_index) {
    if (in_inventory_index >= 0) ani_equip();
}

bool unit_holder::refresh(int in_type, int in_index) {
    if (in_type == character_type_ && in_index == character_index_) return false;
    if (in_type != obj::unit_enum::UNIT_TYPE_HERO && in_type != obj::unit_enum::UNIT_TYPE_PET) return false;
    character_type_ = in_type;
    character_index_ = in_index;
    // The unit shown before goes first; a unit that cannot be made leaves the holder empty.
    clear();
    engine::ref<obj::unit::unit> figure;
    if (in_type == obj::unit_enum::UNIT_TYPE_HERO)
        figure = engine::make<obj::hero::hero>(false);
    else
        figure = pet_factory_.make(-1, in_index);
    if (!figure) return false;
    stand(figure, true);
    return true;
}

void figure_holder::stand(obj::unit::unit* in_figure, bool in_place_last) {
    unit_.dispose_and_reset();
    unit_ = add_child(in_figure);
    if (!in_place_last) unit_->set_position(0, 0);
    unit_->remove_touch_event();
    unit_->hide_hp_gauge();
    hide_mp_gauge(*unit_);
    // A new figure stands from its front model's own idle; the holder's show is not run for it.
    unit_->show_front();
    if (in_place_last) unit_->set_position(0, 0);
}

void figure_holder::show() {
    if (unit_) unit_->show();
    set_visible(true);
}

void figure_holder::hide() {
    if (unit_) unit_->hide();
    set_visible(false);
}

void figure_holder::clear() { unit_.dispose_and_reset(); }

void figure_holder::on_touch(const engine::touch_event& in_touch) {
    if (ui_util::is_touch_began(in_touch, this)) touched();
}

void unit_holder::touched() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT,
                                               character_id{character_type_, character_index_});
    play_click();
}

template <class Holder> void fitting_figure<Holder>::try_on(const logic::equipment::info::equipment_info& in_piece) {
    if (!in_piece.base_data()) return;
    this->unit_->reset_equip_model_front();
    this->unit_->set_equip_model_front(
        logic::dress::local_data::getInstance().get_data_using_index(in_piece.base_data()->dress_index()));
}

template <class Holder> void fitting_figure<Holder>::ani_equip() {
    if (is_hero()) this->unit_->ani_equip();
}

template <class Holder> bool fitting_figure<Holder>::is_hero() const {
    return dynamic_cast<const obj::hero::hero*>(this->unit_.get()) != nullptr;
}

template class fitting_figure<figure_holder>;
template class fitting_figure<unit_holder>;

} // namespace packbound
