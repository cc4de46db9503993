/*
 * Keeps one side's summoned objects from creation to removal. An object is made by the factory,
 * listed and put on the layer; its load event is then passed on once and the field is asked to
 * sort its characters. Objects leave through update when they die, or through the removal and
 * clearing calls. The element list, the layer and the id counter are shared by all these paths.
 */
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"

#include <algorithm>
#include <utility>

#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/game_obj/ui/game_obj_factory.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

game_obj_list_abstract::game_obj_list_abstract(engine::container* in_layer,
                                               std::unique_ptr<const game_obj_factory_abstract> in_factory)
    : unit_list(in_layer), factory_(std::move(in_factory)) {}

// Defined here because the header only forward-declares the factory, and unique_ptr needs the
// complete type to delete it.
game_obj_list_abstract::~game_obj_list_abstract() = default;

bool game_obj_list_abstract::make_item(int in_index, double in_x, double in_y, int in_summoner_attack,
                                       int in_summoner_defence, int in_summoner_hp,
                                       const game_obj_additional_info& in_info) {
    if (disposed() || !factory_ || !layer_ || is_items_dropped_) return false;
    // The id is used up even when the factory returns null: if the first call fails with 1001, the
    // next object gets 1002.
    const engine::ref<unit::unit> made =
        factory_->make(++last_id_, in_index, in_summoner_attack, in_summoner_defence, in_summoner_hp, in_info);
    if (!made) return false;
    made->add_event_listener(unit_enum::EVENT_LOADED, this, &game_obj_list_abstract::on_loaded);
    // Only y is limited: -5 becomes 0, while x is taken as given.
    made->set_position(in_x, std::clamp(in_y, 0.0, enums::HEIGHT()));
    items_.push_back(made);
    layer_->add_child(made);
    return true;
}

void game_obj_list_abstract::on_loaded(unit::unit* in_obj) {
    in_obj->remove_event_listener(unit_enum::EVENT_LOADED, this);
    dispatch_event(unit_enum::EVENT_LOADED, in_obj);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL);
}

bool game_obj_list_abstract::remove_item(unit::unit* in_obj) {
    const auto is_it = [in_obj](const unit::unit* in_listed) { return in_listed == in_obj; };
    // Compares addresses only, so a pointer that is not listed is refused before it is
    // dereferenced.
    if (std::ranges::none_of(items_, is_it)) return false;
    in_obj->remove_event_listener(unit_enum::EVENT_LOADED, this);
    if (unit_state_machine* const machine = in_obj->state_machine())
        machine->reset(); // one that falls while casting must not leave the field dark
    in_obj->remove_from_parent();
    in_obj->dispose();
    // Erased last, as the list's reference may be the one that keeps the object alive through the
    // steps above.
    std::erase_if(items_, is_it);
    return true;
}

bool game_obj_list_abstract::remove_item_using_index(int in_index, bool in_need_effect) {
    // The callback erases from items_ during the walk, so for_each has to tolerate removal.
    return for_each([&](unit::unit& in_obj) {
        if (in_obj.index() != in_index) return;
        if (in_need_effect) battlefield::make_effect(effect_enum::TYPE_DEAD, in_obj.x(), in_obj.y());
        remove_item(&in_obj);
    });
}

void game_obj_list_abstract::clear_items(bool in_set_null) {
    for_each([](unit::unit& in_obj) {
        in_obj.remove_from_parent();
        in_obj.dispose();
    });
    items_.clear();
    // Once set, the flag stays set: a later call with false does not reopen the list.
    is_items_dropped_ = is_items_dropped_ || in_set_null;
    last_id_ = ID_BASE;
}

bool game_obj_list_abstract::clear() {
    clear_items(true);
    factory_.reset();
    layer_ = nullptr;
    last_id_ = 0;
    return true;
}

bool game_obj_list_abstract::update(double in_elapsed_time, bool in_need_update_cooltime) {
    return update_items(in_elapsed_time, in_need_update_cooltime, [this](unit::unit& in_dead) {
        // Read before the disposal, for the effect and the event below.
        const int index = in_dead.index();
        const double center_x = in_dead.center_x();
        const double center_y = in_dead.center_y();
        if (unit_state_machine* const machine = in_dead.state_machine())
            machine->reset(); // one that falls while casting must not leave the field dark
        in_dead.remove_from_parent();
        in_dead.dispose();
        std::erase_if(items_, [&in_dead](const unit::unit* in_listed) { return in_listed == &in_dead; });
        // A bomb has shown its blast instead.
        if (index != game_obj_enum::INDEX_BOMB && index != game_obj_enum::INDEX_BOMB_AUTO_EXPLODE)
            battlefield::make_effect(effect_enum::TYPE_DEAD, center_x, center_y);
        // Sent for bombs too, and last, when the list no longer holds the object. It carries the
        // kind's index, not the object's id.
        game_manager::getInstance().dispatch_event(game_enum::EVENT_GAME_OBJ_DEAD, index);
        return true;
    });
}

} // namespace packbound::obj
