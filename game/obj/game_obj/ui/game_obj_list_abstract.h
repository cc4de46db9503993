#pragma once

#include <memory>
#include <optional>

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/unit/unit_list.h"

namespace packbound::obj {

class game_obj_factory_abstract;

/// The summoner's values, which an object's row scales into its own.
struct summoner_stat {
    int attack = 0;
    int defence = 0;
    int hp = 0;

    /// A fighter's values before any buff.
    static summoner_stat of(const unit::unit& in_unit) {
        return {in_unit.stat().origin_attack(), in_unit.stat().origin_defence(), in_unit.stat().max_hp};
    }
};

/// What only some kinds of field object are told.
struct game_obj_additional_info {
    /// Whom a mini martin runs at.
    unit::unit* target = nullptr;
    /// An archer's or a bomb's extra damage.
    double damage_add_ratio = 0;
    /// Seconds that varid's ghost lives.
    double duration = 0;
    /// Whose look a ghost takes.
    int look_unit_type = -1;
    int look_unit_index = -1;
    /// The shock that a slime's attacks carry.
    std::optional<ability_stat_data> shock = std::nullopt;
};

/// The summoned objects of one side. Its subclass hands it the factory that decides what is made for each kind.
class game_obj_list_abstract : public unit_list<unit::unit> {
public:
    ~game_obj_list_abstract() override;

    /// Makes an object, keeping it within the screen's height, and starts its skeleton loading. The list passes the
    /// object's unit_enum::EVENT_LOADED on.
    bool make_item(int in_index, double in_x, double in_y, int in_summoner_attack, int in_summoner_defence,
                   int in_summoner_hp, const game_obj_additional_info& in_info = {});
    bool update(double in_elapsed_time, bool in_need_update_cooltime);
    /// Stops hearing the object, takes it off the layer and disposes it, then forgets it; no effect, no event.
    bool remove_item(unit::unit* in_obj);
    /// Removes every object of a kind, without an event.
    bool remove_item_using_index(int in_index, bool in_need_effect);
    /// Disposes every object, without effects or events; ids start again at 1001. With `in_set_null` the list
    /// keeps no items from then on.
    void clear_items(bool in_set_null);
    /// Drops the objects, the factory and the layer: the list makes nothing afterwards.
    bool clear();
    using unit_list::get_item_count;
    using unit_list::set_visible_touch_point;

protected:
    void clear_items() override { clear_items(false); }
    /// The factory's objects must not report EVENT_LOADED before they have been added to the layer.
    game_obj_list_abstract(engine::container* in_layer, std::unique_ptr<const game_obj_factory_abstract> in_factory);

private:
    static constexpr int ID_BASE = 1000;

    void on_loaded(unit::unit* in_obj);

    std::unique_ptr<const game_obj_factory_abstract> factory_;
    int last_id_ = ID_BASE;
    bool is_items_dropped_ = false;
};

} // namespace packbound::obj
