#pragma once

#include <optional>
#include <vector>

#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_factory.h"
#include "game/obj/unit/unit_list.h"

namespace packbound::obj {

struct pet_slot_change;

/// What a pet list holds, in this order.
struct pet_list_fields {
    std::vector<engine::ref<pet::pet>> items_;
    std::vector<engine::ref<pet::pet>> sub_items_;
    std::optional<pet_factory> factory_{std::in_place};
    engine::weak<engine::container> layer_;
    int last_id_ = 0;
    bool is_listening_ = false;
    int dead_count_ = 0;
    bool is_battle_enabled_ = true;
    /// The team was dropped for good: the list takes no team again.
    bool is_items_dropped_ = false;
};

/// The pets that one scene shows: the team, and in some modes a reserve that steps in as the team falls.
class pet_list : public unit_list<pet::pet, pet_list_fields> {
public:
    /// A list that listens follows changes of the saved slots by itself.
    pet_list(engine::container* in_layer, bool in_is_listening);

    /// Makes the team anew from its slots, and the reserve too unless this is a revival.
    void refresh(bool in_need_refresh_pos, bool in_need_change_pos, bool in_is_revival);
    /// The end of the list with its scene: it stops following the slots and disposes the team and the reserve.
    bool clear();
    /// Disposes the team; with `in_set_null` the list takes no team again.
    void clear_items(bool in_set_null);

    /// Null when the team is full or has that pet.
    pet::pet* make_item(int in_pet_index);
    pet::pet* get_pet(int in_pet_index) const { return get_item_using_index(in_pet_index); }
    pet::pet* get_sub_pet(int in_pet_index) const;
    int get_list_index(int in_pet_index) const;
    pet::pet* get_pet_using_list_index(int in_position) const { return get_item(in_position); }

    const std::vector<engine::ref<pet::pet>>& items() const { return data(); }
    const std::vector<engine::ref<pet::pet>>& sub_items() const { return sub_items_; }
    int pet_count() const { return count(); }
    bool is_full_list() const { return count() >= pet_enum::USE_PET_COUNT; }
    bool is_exist_sub() const { return !sub_items_.empty(); }
    /// The pets that fell since the team was made and have not come back.
    int dead_count() const { return dead_count_; }
    /// Off, the pets sit the fight out: nothing aims at them.
    bool is_battle_enabled() const { return is_battle_enabled_; }
    void is_battle_enabled(bool in_value) { is_battle_enabled_ = in_value; }

    bool update(double in_elapsed_time, bool in_need_update_cooltime);

    /// Gives the hero and the pets their homes in rows from `in_top` (0 is the usual line) and, when asked, puts them
    /// below the screen to walk in.
    void refresh_pos(bool in_need_change_pos, double in_top = 0);
    void set_revival_pos();
    bool move_pet(double in_distance) { return move(in_distance); }

    /// Sends in the first pet of the reserve and answers its index, or -1.
    int participate_sub_pet();
    bool revival(int in_pet_index);
    /// Makes the missing pets of the team again, unplaced, and answers their indexes.
    std::vector<int> revival_when_game_result();

    bool set_fps(double in_fps) {
        return for_each([=](pet::pet& in_pet) { in_pet.set_fps(in_fps); });
    }
    /// The selection marks of every team pet; a dead one shows none.
    bool set_visible_touch_point(bool in_is_visible, bool in_is_change_touchable) {
        return for_each([=](pet::pet& in_pet) { in_pet.set_visible_select(in_is_visible, in_is_change_touchable); });
    }
    bool show_front() {
        return for_each([](pet::pet& in_pet) { in_pet.show_front(); });
    }
    bool show_back() {
        return for_each([](pet::pet& in_pet) { in_pet.show_back(); });
    }
    using unit_list::show_hp_gauge;
    bool show_bubble_msg(int in_type) {
        return for_each([=](pet::pet& in_pet) { in_pet.show_bubble_msg(in_type); });
    }
    using unit_list::set_touch;
    bool check_use_skill() {
        return for_each([](pet::pet& in_pet) { in_pet.check_use_skill(); });
    }
    bool berserker_mode_end() {
        return for_each([](pet::pet& in_pet) { in_pet.berserker_mode_end(-1); });
    }
    bool reset_buff() {
        return for_each([](pet::pet& in_pet) { in_pet.reset_buff(); });
    }
    void set_touch_sub(bool in_value);

protected:
    void clear_items() override { clear_items(false); }
    void init() override;
    void on_dispose() override;

private:
    // The team is published as `items`.
    using unit_list::data;

    /// The team anew from the use slots, each made pet reset.
    void make_items();
    engine::ref<pet::pet> make_pet(int in_pet_index);
    /// Null for a pet that is not owned or stands in the team.
    engine::ref<pet::pet> make_sub_pet(int in_pet_index);
    /// Where the reserve waits, below the screen.
    static void wait_below_screen(pet::pet& in_pet);
    void make_sub_items();
    void clear_sub_items();
    /// Spreads one row's homes over the screen's width and answers who stands in it.
    unit_vec lay_out_row(int in_range, double in_top);
    void refresh_pos_in_range(int in_range);
    /// Gives a pet that joins a running fight its place in its row, on the line below the screen.
    void place_at_revival_line(pet::pet& in_pet);
    /// False when it revived itself instead.
    bool remove_dead(pet::pet& in_pet);
    // What it does as the saved slots change, while it listens.
    /// Puts the slot's new pet where the one it replaces stands; null when it joins no pet.
    pet::pet* change_slot(const pet_slot_change& in_change);
    void change_sub_slot(const pet_slot_change& in_change);
};

} // namespace packbound::obj
