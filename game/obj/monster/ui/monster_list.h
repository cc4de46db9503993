#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/obj/monster/ui/monster.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/unit_list.h"

namespace packbound::obj {

/// A monster of the coming wave that has not loaded yet.
class monster_reserve_data {
public:
    monster_reserve_data(int in_index, int in_level, int in_type, const unit_inventory_data* in_inventory)
        : index_(in_index), level_(in_level), type_(in_type), inventory_(in_inventory) {}

    int index() const { return index_; }
    int level() const { return level_; }
    int type() const { return type_; }
    /// Only the duel's enemy hero brings one; the duel service owns it.
    const unit_inventory_data* inventory() const { return inventory_; }

private:
    int index_;
    int level_;
    int type_;
    const unit_inventory_data* inventory_;
};

/// What a monster list holds, in this order.
struct monster_list_fields {
    std::unique_ptr<monster_factory> factory_ = std::make_unique<monster_factory>();
    engine::weak<engine::container> layer_;
    int last_id_ = 0;
    int dead_count_ = 0;
    std::vector<engine::ref<monster::monster>> items_;
    /// The monsters were dropped for good: the list makes none again.
    bool is_items_dropped_ = false;
    std::vector<monster_reserve_data> reserve_;
};

/// The enemy side of a battle: it loads a wave, stands it in rows, runs it and handles one death a frame.
class monster_list : public unit_list<monster::monster, monster_list_fields> {
public:
    /// Every reserved monster has loaded and been reset.
    static constexpr engine::event<> EVENT_ALL_MONSTER_LOADED{"event_all_monster_loaded"};
    /// The monster's id and its share of hit points, which may be below 0.
    static constexpr engine::event<int, double> EVENT_BOSS_HP_REFRESH{"event_boss_hp_refresh"};
    static constexpr engine::event<> EVENT_CHANGE_MODE_READY{"event_change_mode_ready"};
    /// The monster's id and index.
    static constexpr engine::event<int, int> EVENT_MONSTER_DEAD{"event_monster_dead"};
    /// The monster's index and the skill's.
    static constexpr engine::event<int, int> EVENT_SKILL_USE{"event_skill_use"};

    using unit_list::unit_list;

    /// False for a negative level or an unknown index.
    bool reserve_item_to_make(unsigned in_index, int in_level, int in_type, const unit_inventory_data* in_inventory);
    /// Makes the reserved monsters off screen.
    bool make_reserved_item();
    /// Makes one monster, and puts it on the layer when asked. Unless it was reserved, it joins the fight as soon as
    /// it has loaded.
    bool make_item(unsigned in_index, int in_level, int in_type, double in_x, double in_y, bool in_is_add_to_layer,
                   const unit_inventory_data* in_inventory);
    bool clear_reserve_data() {
        reserve_.clear();
        return true;
    }

    /// Gives everyone a home in the rows and, when asked, puts them above the screen to walk in.
    bool refresh_pos(bool in_need_move, double in_short_row_y = 0);
    using unit_list::return_home;
    using unit_list::start_move;
    using unit_list::set_idle;
    using unit_list::reset_target;
    bool move_monster(double in_distance) { return move(in_distance); }
    using unit_list::reset;

    bool update(double in_elapsed_time, bool in_need_update_cooltime);

    bool appear_hide_obj(bool in_is_touch_enabled);
    /// Opens every cover and answers how many. In battle the monsters come out fighting, with a notice.
    int disappear_hide_obj_force(bool in_is_battle);
    using unit_list::show_hp_gauge;
    using unit_list::set_visible_touch_point;
    using unit_list::set_touch;
    using unit_list::get_item;
    using unit_list::get_item_using_id;
    using unit_list::get_item_using_index;

    monster::monster* get_boss() const;
    bool is_exist_monster(int in_index) const { return get_item_using_index(in_index) != nullptr; }
    using unit_list::data;
    using unit_list::is_exist;
    bool is_exist_boss() const { return get_boss() != nullptr; }
    bool is_exist_hiding_monster() const;
    int monster_count() const { return count(); }
    /// The nearest row in which a monster lives, or -1.
    int shortest_range() const;
    /// There are monsters, and none is changing its form.
    bool is_battle_enable_state() const;
    const std::vector<monster_reserve_data>& reserve_data() const { return reserve_; }
    int dead_count() const { return dead_count_; }

    void dispatch_boss_hurt(int in_id, double in_ratio) { dispatch_event(EVENT_BOSS_HP_REFRESH, in_id, in_ratio); }
    void dispatch_use_skill(int in_index, int in_skill_index) {
        dispatch_event(EVENT_SKILL_USE, in_index, in_skill_index);
    }
    void dispatch_change_mode_ready() { dispatch_event(EVENT_CHANGE_MODE_READY); }
    /// Disposes the monster, then forgets it; false when it is not in the list.
    bool remove_item(monster::monster* in_monster);

    /// Disposes every monster; with `in_is_drop` the list keeps no monsters from then on.
    void clear_items(bool in_is_drop);
    /// Drops the monsters, the reserve and the layer, and counts from the start again: the list makes nothing more.
    bool clear();
};

} // namespace packbound::obj
