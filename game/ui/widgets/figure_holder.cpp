/*
 * Stands a hero, pet or other figure in a holder as a display piece, and links it to the screens
 * around it. stand_figure swaps the figure in a slot, and unit_holder decides which unit to make
 * and announces the touches on it. fitting_figure is a layer over either holder that listens to
 * the shared equipment manager and dresses the hero. Its listeners are added in init and must be
 * removed on dispose, since they reach the figure through the holder.
 */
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

/// The holder's figure, when it is the hero.
obj::hero::hero* hero_of(obj::unit::unit* in_figure) { return dynamic_cast<obj::hero::hero*>(in_figure); }

} // namespace

// The slot's old figure is disposed before the new one is added, so in_figure must not be the one
// already standing there.
void stand_figure(engine::sprite& in_holder, engine::ref<obj::unit::unit>& in_slot, obj::unit::unit* in_figure,
                  bool in_place_last) {
    in_slot.dispose_and_reset();
    in_slot = in_holder.add_child(in_figure);
    if (!in_place_last) in_slot->set_position(0, 0);
    in_slot->remove_touch_event();
    in_slot->hide_hp_gauge();
    hide_mp_gauge(*in_slot);
    // A new figure stands from its front model's own idle; the holder's show is not run for it.
    in_slot->show_front();
    // Placed here, the origin overrides any shift that the steps above may have given the figure.
    if (in_place_last) in_slot->set_position(0, 0);
}

void hear_touch_began(engine::sprite& in_holder, std::function<void()> in_touched) {
    // A touch on the figure reaches the holder.
    in_holder.add_event_listener(engine::TOUCH, &in_holder,
                                 [&in_holder, touched = std::move(in_touched)](const engine::touch_event& in_touch) {
                                     if (ui_util::is_touch_began(in_touch, &in_holder)) touched();
                                 });
}

void unit_holder::init() {
    figure_holder::init();
    hear_touch_began(*this, [this] {
        // The type and index are read at the time of the touch, so the event names the unit of the
        // latest refresh, not the one that stood there at init.
        game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT,
                                                   character_id{character_type_, character_index_});
        play_click();
    });
}

template <class Holder> void fitting_figure<Holder>::init() {
    Holder::init();
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    pieces.add_event_listener(
        logic::equipment::equipment_manager::EVENT_TOUCH, this, [this](int in_inventory_index, unsigned in_state) {
            // The touched piece's look in place of the last one tried on; a warehouse piece is not tried.
            obj::hero::hero* const hero = hero_of(this->unit_.get());
            // The cast gives null for an empty slot as well as for a pet, so one test covers both.
            if (!hero || in_state == logic::equipment::equipment_enum::EQUIP_STATE_WAREHOUSE) return;
            const auto* const piece =
                logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                    in_inventory_index);
            if (!piece || !piece->base_data()) return;
            // The reset comes first so that pieces do not pile up: after touching one piece and
            // then another, just the second is tried on.
            hero->reset_equip_model_front();
            hero->set_equip_model_front(
                logic::dress::local_data::getInstance().get_data_using_index(piece->base_data()->dress_index()));
        });
    pieces.add_event_listener(logic::equipment::equipment_manager::EVENT_EQUIP, this,
                              [this](unsigned, int in_inventory_index) {
                                  obj::hero::hero* const hero = hero_of(this->unit_.get());
                                  // Index 0 is a piece like the others and is celebrated; a
                                  // negative one is passed over.
                                  if (hero && in_inventory_index >= 0) hero->ani_equip();
                              });
}

// The holder was given as the owner when the listeners were added, and it is by that owner that
// they are found here.
void stop_following_pieces(engine::object* in_holder) {
    logic::equipment::equipment_manager::getInstance().remove_event_listeners(in_holder);
}

template <class Holder> void fitting_figure<Holder>::on_dispose() {
    // Hearing ends before the base is disposed, so no piece event reaches a holder that is half
    // taken down.
    stop_following_pieces(this);
    Holder::on_dispose();
}

bool unit_holder::refresh(int in_type, int in_index) {
    // The unit already named is left alone, and a type other than hero or pet is refused before a
    // member changes, so the old unit stays.
    if (in_type == character_type_ && in_index == character_index_) return false;
    if (in_type != obj::unit_enum::UNIT_TYPE_HERO && in_type != obj::unit_enum::UNIT_TYPE_PET) return false;
    character_type_ = in_type;
    character_index_ = in_index;
    // The unit shown before goes first; a unit that cannot be made leaves the holder empty.
    unit_.dispose_and_reset();
    engine::ref<obj::unit::unit> figure;
    // The hero is made without the index, which serves to tell one full set from another: a new
    // index has the hero made again.
    if (in_type == obj::unit_enum::UNIT_TYPE_HERO)
        figure = engine::make<obj::hero::hero>(false);
    else
        figure = pet_factory_.make(-1, in_index);
    if (!figure) return false;
    stand_figure(*this, unit_, figure, true);
    return true;
}

void figure_holder::show() {
    if (unit_) unit_->show();
    set_visible(true);
}

void figure_holder::hide() {
    if (unit_) unit_->hide();
    set_visible(false);
}

// The template's bodies stand in this file, so a holder of another type needs a line here and its
// extern twin in the header.
template class fitting_figure<figure_holder>;
template class fitting_figure<unit_holder>;

} // namespace packbound
