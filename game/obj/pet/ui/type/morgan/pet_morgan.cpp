#include "game/obj/pet/ui/type/morgan/pet_morgan.h"

#include "game/logic/util/chance.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/unit/model/unit_model_angry.h"

namespace packbound::obj {
namespace {

using namespace ability_enum;

constexpr double RAGE_ATTACK_RATIO = 0.5;
constexpr double RAGE_ATTACK_SPEED_RATIO = 0.9;
constexpr double RAGE_DEFENCE_RATIO = 0.2;

constexpr const char* ANI_ATTACK_ANGRY = "attack_angry";
constexpr const char* ANI_ATTACK_POINT_ANGRY = "attack_point_angry";
constexpr ani_step ANGRY_STEPS[] = {
    {ANI_ATTACK_ANGRY, ani_kind::attack, ANI_ATTACK_POINT_ANGRY, ani_signal::last_attack},
    {ANI_ATTACK_POINT_ANGRY, ani_kind::attack},
};

/// A figure that also swings differently when it is angry.
class unit_model_morgan : public unit_model_angry {
public:
    unit_model_morgan() : unit_model_angry(ANGRY_STEPS) {}

    bool ani_attack_start() override { return start_angry(ANI_ATTACK_ANGRY) || unit_model::ani_attack_start(); }
    bool ani_attack_point() override { return start_angry(ANI_ATTACK_POINT_ANGRY) || unit_model::ani_attack_point(); }
};

} // namespace

engine::ref<unit_model> pet_morgan::init_model() const { return engine::make<unit_model_morgan>(); }

void pet_morgan::set_angry_look(bool in_is_angry) {
    static_cast<unit_model_morgan&>(*model_).set_is_angry_mode(in_is_angry);
}

void pet_morgan::init() {
    pet::init();
    if (!row() || !(rage_ = row()->ability_data())) return;
    rage_ = ability_stat_data{
        rage_->index(), rage_->ratio(), rage_->probability() + ability_data_.number(TYPE_BERSERKER_MODE_PROB_ADD),
        rage_->cooltime(), rage_->duration() + ability_data_.number(TYPE_BERSERKER_MODE_DURATION_ADD)};
}

bool pet_morgan::reset() {
    set_angry_look(false); // the rage's timer goes too
    return pet::reset();
}

bool pet_morgan::reset_stat() {
    if (!pet::reset_stat()) return false;
    if (ability_data_.number(TYPE_SKILL_JUDGE_SWORD_ALL_AND_DAMAGE_ADD) > 0)
        stat_.skill_index = skill_enum::INDEX_SWORD_JUDGE_ALL;
    return true;
}

void pet_morgan::stat_buff_passive() {
    pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.number(TYPE_SKILL_JUDGE_SWORD_DAMAGE_ADD));
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.number(TYPE_SKILL_JUDGE_SWORD_ALL_AND_DAMAGE_ADD));
}

bool pet_morgan::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
                      int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!pet::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index, in_dps_buff_type,
                   in_is_enable_reflect))
        return false;
    if (rage_ && !did_berserker_mode_ && !is_skill_ani_ing() && is_action_enable_state() &&
        hp_ratio() <= rage_->ratio() && chance::passes(rage_->probability()) && owner()) {
        berserker_mode_start(rage_->duration(),
                             RAGE_ATTACK_RATIO + ability_data_.number(TYPE_BERSERKER_MODE_DAMAGE_ADD),
                             RAGE_ATTACK_SPEED_RATIO, RAGE_DEFENCE_RATIO);
    }
    return true;
}

bool pet_morgan::berserker_mode_start(double in_duration, double in_attack_ratio, double in_attack_speed_ratio,
                                      double in_defence_ratio) {
    if (!pet::berserker_mode_start(in_duration, in_attack_ratio, in_attack_speed_ratio, in_defence_ratio)) return false;
    set_angry_look(true);
    did_berserker_mode_ = true;
    return true;
}

bool pet_morgan::berserker_mode_end(int in_id) {
    if (!pet::berserker_mode_end(in_id)) return false;
    set_angry_look(false);
    if (!is_skill_ani_ing()) ani_idle(); // the cast waits for the end of its wind-up
    return true;
}

} // namespace packbound::obj
