#pragma once

#include <array>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/pet_enum.h"

namespace packbound::obj {

/// The player's pets, the three slots of the team and the four slots of the reserve. An empty slot holds -1.
class pet_info_manager : public engine::singleton<pet_info_manager> {
    static constexpr int SUB_USE_PET_COUNT = 4;

public:
    using use_slots = std::array<int, pet_enum::USE_PET_COUNT>;
    using sub_use_slots = std::array<int, SUB_USE_PET_COUNT>;

    pet_info* get_item(int in_pet_index) const;
    int get_vector_index(int in_pet_index) const;
    /// 0 for a pet that is not owned.
    int get_level(int in_pet_index) const;
    /// The owned pets in the order in which they were taken.
    const std::vector<engine::ref<pet_info>>& data() const { return pets_; }
    int data_length() const { return static_cast<int>(pets_.size()); }

    const use_slots& use_index_data() const { return use_; }
    const sub_use_slots& sub_use_index_data() const { return sub_use_; }
    int use_data_length() const { return pet_enum::USE_PET_COUNT; }
    int get_use_index(int in_slot) const;
    int get_sub_use_index(int in_slot) const;
    int get_slot_index(int in_pet_index) const;
    int get_sub_slot_index(int in_pet_index) const;
    bool is_using_pet(int in_pet_index) const { return in_pet_index >= 0 && get_slot_index(in_pet_index) >= 0; }
    bool is_using_sub_pet(int in_pet_index) const { return in_pet_index >= 0 && get_sub_slot_index(in_pet_index) >= 0; }
    /// The first owned pet that stands in no slot at all, or -1.
    int not_using_pet_index() const;

    /// The caller makes sure that the pet is not owned yet.
    pet_info* add_item(const pet_data& in_data, bool in_need_save = true);
    /// Puts the pet into the first empty team slot, without an event.
    bool add_use_index(int in_pet_index, bool in_need_save = true);
    /// A pet that comes from the reserve trades places with the slot's previous pet.
    bool set_use_pet(int in_slot, int in_pet_index);
    /// Refuses a pet of the team and one that is not owned.
    bool set_sub_use_pet(int in_slot, int in_pet_index);
    /// Steps a slot to the next (+1) or previous (-1) pet that may stand in it.
    bool change_use_pet(int in_slot, int in_offset);
    bool change_sub_use_pet(int in_slot, int in_offset);
    bool change_use_pet_using_index(int in_pet_index, int in_new_pet_index);
    bool add_exp(int in_pet_index, double in_exp, bool in_need_save);
    bool rebirth_stat_reset(bool in_need_refresh);
    bool reset();

    bool is_equipped_cube(int in_inventory_index) const;
    /// For an accessory, both accessory slots count.
    bool is_equipped_equipment(int in_type, int in_inventory_index) const;
    bool is_equipped_equipment_using_index(int in_pet_index, int in_equipment_index) const;

    // The repairs made on entering the game, in this order; each is false when no pet is owned.
    /// Takes off the pets what a costume set of the hero wears too.
    bool check_equipment_duplicate();
    bool check_equip_exception();
    /// Fills empty team slots.
    bool check_exception_use_index();

    engine::json save_info() const;
    engine::json save_use_data() const;
    engine::json save_sub_use_data() const;
    // Each is false for null and then changes nothing. The pets come first: a slot takes only an owned pet.
    bool load_info(const engine::json& in_data);
    bool load_use_data(const engine::json& in_data);
    bool load_sub_use_data(const engine::json& in_data);

private:
    std::vector<engine::ref<pet_info>> pets_;
    use_slots use_{-1, -1, -1};
    sub_use_slots sub_use_{-1, -1, -1, -1};
};

/// The owned pet when it stands in the team, else null.
pet_info* team_pet(int in_pet_index);
/// The ratio of an ability on the cube of a pet that stands in the team; else 0.
double team_cube_ratio(int in_pet_index, int in_ability_index);

} // namespace packbound::obj
