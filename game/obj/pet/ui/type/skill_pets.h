#pragma once

#include "game/obj/pet/ui/pet.h"

// The pets whose abilities widen, strengthen or replace their skill or their attack.
namespace packbound::obj {

/// A fire skill that an ability strengthens.
class pet_scarlet : public pet::pet {
public:
    explicit pet_scarlet(int in_id) : pet(in_id, pet_enum::INDEX_SCARLET) {}

protected:
    void stat_buff_passive() override;
};

/// A gun skill that an ability strengthens.
class pet_gunbear : public pet::pet {
public:
    explicit pet_gunbear(int in_id) : pet(in_id, pet_enum::INDEX_GUNBEAR) {}

protected:
    void stat_buff_passive() override;
};

/// An ability may turn her skill into the pink flare on every enemy.
class pet_alice : public pet::pet {
public:
    explicit pet_alice(int in_id) : pet(in_id, pet_enum::INDEX_ALICE) {}

protected:
    bool use_skill() override;
};

/// One ability both spreads her skill over the whole side and strengthens it.
class pet_elly : public pet::pet {
public:
    explicit pet_elly(int in_id) : pet(in_id, pet_enum::INDEX_ELLY) {}

protected:
    void stat_buff_passive() override;
    bool use_skill() override;
};

/// His shock may reach the whole side, and an ability strengthens it.
class pet_lance : public pet::pet {
public:
    explicit pet_lance(int in_id) : pet(in_id, pet_enum::INDEX_LANCE) {}

protected:
    void stat_buff_passive() override;
    bool use_skill() override;
};

/// Her heal may reach the whole side, and her cube may give it a ratio of its own.
class pet_pring : public pet::pet {
public:
    explicit pet_pring(int in_id) : pet(in_id, pet_enum::INDEX_PRING) {}

protected:
    bool use_skill() override;

public:
    double skill_ratio() const override;
};

/// The time trap may catch the whole side.
class pet_time_master : public pet::pet {
public:
    explicit pet_time_master(int in_id) : pet(in_id, pet_enum::INDEX_TIME_MASTER) {}

protected:
    bool use_skill() override;
};

/// Its shield may bring a heal with it.
class pet_pochi : public pet::pet {
public:
    explicit pet_pochi(int in_id) : pet(in_id, pet_enum::INDEX_POCHI) {}

protected:
    bool use_skill() override;
};

/// Fire skills cannot touch her, and abilities turn her skill into a stunning one and her bullets into ice.
class pet_may : public pet::pet {
public:
    explicit pet_may(int in_id) : pet(in_id, pet_enum::INDEX_MAY) {}

protected:
    bool reset_stat() override;
    void stat_buff_passive() override;
    bool is_skill_immunity(int in_skill_index) const override;
};

/// A healer whose attack goes to two enemies, or twice to the only one.
class pet_miu : public pet::pet {
public:
    explicit pet_miu(int in_id) : pet(in_id, pet_enum::INDEX_MIU) {}

protected:
    void stat_buff_passive() override;
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;

public:
    /// Her cube may give her heal a ratio of its own, rolled again at every read.
    double skill_ratio() const override;
};

/// The team's guard. It casts only when an enemy's skill makes it, and may throw that skill back. While it has uses
/// left, it takes every hit of a skill that is aimed at the whole side.
class pet_mumu : public pet::pet {
public:
    explicit pet_mumu(int in_id) : pet(in_id, pet_enum::INDEX_MUMU) {}

protected:
    bool reset_stat() override;
    bool use_skill() override;

public:
    bool set_skill_state() override;
    bool check_use_skill() override { return false; }

protected:
    bool check_skill_reflect(int in_skill_index, int in_damage, unit* in_from) override;
    void on_dispose() override;

public:
    bool has_enough_skill_count() const override { return skill_remain_count_ >= 1; }

private:
    int skill_remain_count_ = 0;
    int skill_reflect_count_ = 0;
    double skill_reflect_ratio_ = 0;
};

/// Its every attack is a bullet at each enemy.
class pet_dark_arron : public pet::pet {
public:
    explicit pet_dark_arron(int in_id) : pet(in_id, pet_enum::INDEX_DARK_ARRON) {}

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
};

/// What an ability makes of a skill family's skill this time; nothing for any other pet. The battle asks it too when
/// the player aims the cast.
std::optional<pet::skill_cast> roll_skill_variant(pet::pet& in_pet);

} // namespace packbound::obj
