#pragma once

#include <functional>
#include <optional>

#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/unit_my_team.h"

namespace packbound::obj {

class pet_info;
class pet_data;

namespace pet {

struct skill_cast;

/// One of the player's pets, as a fighter beside the hero and as a figure on the screens.
class pet : public unit_my_team {
public:
    pet(int in_id, int in_index);
    ~pet() override;

    void set_owner(pet_list* in_owner);
    pet_list* owner() const { return owner_; }
    int unit_type() const override { return unit_enum::UNIT_TYPE_PET; }
    int lv() const override;

protected:
    void init() override;
    bool add_event() override;
    bool remove_event() override;
    virtual bool refresh_equipment_sub();

public:
    bool reset() override;
    bool set_skill_state() override;
    /// Casts a ready skill when it may do so on its own, and otherwise tells its portrait that the skill is ready.
    bool check_use_skill() override;

protected:
    void dispatch_skill_remain_time(double in_seconds) const;
    bool reset_stat() override;
    /// Adds what the team's pets lend to its abilities.
    virtual void stat_buff_passive();
    /// A pet of the team's slots leaves its skeletons' data in the cache for the next battle.
    void on_dispose() override;

public:
    bool start_move() override { return set_move(); }

protected:
    bool use_skill() override;

public:
    bool revival(double in_hp_ratio) override;
    bool set_move() override;
    bool set_idle() override;
    bool set_stun() override;
    bool set_dazzle() override;
    bool return_home(double in_duration) override;
    bool is_moving() const override;
    bool is_action_enable_state() const override;
    bool is_skill_auto() const override;

protected:
    void onLoadedArmatureSet() override;
    void onLoadedFrontArmatureSet() override;
    int calc_atk(const unit& in_target) const override;
    bool end_cooltime(int in_type, int in_id) override;
    bool cooltime_1sec_passed(int in_type, double in_remain_time) override;

private:
    friend bool cast_skill(pet& io_pet, const std::function<std::optional<skill_cast>()>& in_roll_variant);

    engine::weak<pet_list> owner_;
};

/// A skill and whom it goes to.
struct skill_cast {
    int skill_index;
    unit_vec targets;
};

/// Its row of the pet table, and the player's record of it. Either may be null.
const pet_data* row_of(const pet& in_pet);
pet_info* info_of(const pet& in_pet);
/// Hands the cast to the battle, which casts at the targets the player picked; true.
bool ask_battle_to_cast(pet& io_pet);
/// A dead pet casts nothing; under manual control the battle casts for it, and otherwise `in_cast` does.
template <class Cast> bool use_skill_with(pet& io_pet, Cast in_cast) {
    if (io_pet.is_dead()) return false;
    return io_pet.is_skill_auto() ? in_cast() : ask_battle_to_cast(io_pet);
}
/// What an ability makes of the pet's skill this time, or else its usual cast. Without a skill of its own nothing is
/// rolled or cast; a variant whose skill is unknown (-1) casts nothing and fails.
bool cast_skill(pet& io_pet, const std::function<std::optional<skill_cast>()>& in_roll_variant);

} // namespace pet

} // namespace packbound::obj
