#pragma once

#include "game/obj/pet/ui/pet.h"

namespace packbound::obj {

/// Badly hurt, he may fly into a rage, once in his life.
class pet_morgan : public pet::pet {
public:
    explicit pet_morgan(int in_id) : pet(in_id, pet_enum::INDEX_MORGAN) {}

protected:
    void init() override;
    engine::ref<unit_model> init_model() const override;
    bool reset_stat() override;
    void stat_buff_passive() override;

public:
    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;
    bool berserker_mode_start(double in_duration, double in_buff_attack_add_ratio,
                              double in_buff_attack_spped_add_ratio, double in_buff_defence_add_ratio) override;
    bool berserker_mode_end(int in_id) override;

protected:
    void on_dispose() override;

private:
    bool did_berserker_mode_ = false;
    double berserker_mode_prob_ = 0;
    /// The share of hit points at or below which the rage may come.
    double berserker_mode_start_hp_ratio_ = 0;
    double berserker_mode_duration_ = 0;
};

} // namespace packbound::obj
