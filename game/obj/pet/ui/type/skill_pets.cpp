/*
 * Holds what sets a group of pets apart from the common pet: damage bonuses, swapped skills,
 * widened casts and volleys of their own. For a widened cast, a variant function returns a
 * replacement skill with its targets, or nullopt when the ability does not apply;
 * roll_skill_variant() offers the same choice to callers that hold only a pet. The overrides that
 * adjust stats run the base method first, since they build on what it has set.
 */
#include "game/obj/pet/ui/type/skill_pets.h"

#include <algorithm>
#include <array>

#include "engine/runtime/numbers.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/bullet/bullet_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {
namespace {

using namespace pet_enum;

constexpr double BLIZZARD_STUN_CHANCE = 0.5;
constexpr double MIU_BULLET_INTERVAL = 0.2;
constexpr double DARK_ARRON_BULLET_INTERVAL = 0.05;
constexpr int MUMU_OWN_ABILITY_LEVEL = 51;
constexpr int MUMU_SKILL_COUNT = 2;
constexpr double HALF_REFLECTION = 0.5;

/// The pet's own skill on every fighter of the side it goes to. Without the skill's row there is nothing to cast.
pet::skill_cast on_whole_side(pet::pet& in_pet) {
    const skill_data* skill = skill_row(in_pet.skill_index());
    // This is still a value and not nullopt, so a variant that returns it has chosen to cast
    // nothing rather than declined.
    if (!skill) return {-1, {}};
    // Only the target type is replaced. The action type and the team still come from the row, so
    // the skill stays on the side it was meant for.
    return {static_cast<int>(skill->index()),
            util_skill::getInstance().find_target2(&in_pet, skill->index(), skill->action_type(),
                                                   skill_enum::TARGET_TYPE_ALL, skill->target_team())};
}

/// What her ability makes of her skill this time: the pink flare on its own targets.
std::optional<pet::skill_cast> alice_variant(pet::pet& in_pet) {
    if (!in_pet.ability_data().is_enable_use_pink_flare_all()) return std::nullopt;
    return pet::skill_cast{skill_enum::INDEX_PINK_FLARE_ALL,
                           util_skill::getInstance().find_target(skill_enum::INDEX_PINK_FLARE_ALL, &in_pet)};
}

std::optional<pet::skill_cast> elly_variant(pet::pet& in_pet) {
    // The same value also feeds the damage bonus in stat_buff_passive(), so one ability both
    // widens the skill and strengthens it; 0 or less means neither widening nor a variant.
    if (in_pet.ability_data().elly_skill_all_and_damage_add() <= 0) return std::nullopt;
    return on_whole_side(in_pet);
}

std::optional<pet::skill_cast> lance_variant(pet::pet& in_pet) {
    if (!in_pet.ability_data().is_enable_use_shock_all()) return std::nullopt;
    return on_whole_side(in_pet);
}

std::optional<pet::skill_cast> pring_variant(pet::pet& in_pet) {
    if (!in_pet.ability_data().is_enable_use_heal_all()) return std::nullopt;
    return on_whole_side(in_pet);
}

std::optional<pet::skill_cast> time_master_variant(pet::pet& in_pet) {
    if (!in_pet.ability_data().is_enable_use_time_trap_all()) return std::nullopt;
    return on_whole_side(in_pet);
}

} // namespace

void pet_scarlet::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.skill_fireball_damage_add());
}

void pet_gunbear::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.skill_gunbear_damage_add());
}

bool pet_alice::use_skill() {
    // The variant is passed as a function, so its ability is not read here but when the function
    // is called.
    return use_skill_with(*this, [this] { return cast_skill(*this, [this] { return alice_variant(*this); }); });
}

void pet_elly::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.elly_skill_all_and_damage_add());
}

bool pet_elly::use_skill() {
    return use_skill_with(*this, [this] { return cast_skill(*this, [this] { return elly_variant(*this); }); });
}

void pet_lance::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.skill_shock_damage_add());
}

bool pet_lance::use_skill() {
    return use_skill_with(*this, [this] { return cast_skill(*this, [this] { return lance_variant(*this); }); });
}

bool pet_pring::use_skill() {
    return use_skill_with(*this, [this] { return cast_skill(*this, [this] { return pring_variant(*this); }); });
}

// Rolled again at every read.
double pet_pring::skill_ratio() const {
    // Read once into a local, because a second read could roll another value than the one tested.
    // A roll of 0.3 is returned as 0.3, while 0 falls back to the base ratio.
    const double rolled = ability_data_.skill_pring_cube_hp_ratio();
    return rolled > 0 ? rolled : pet::pet::skill_ratio();
}

// The shield may bring a heal with it, whether or not the shield was raised.
bool pet_pochi::use_skill() {
    return use_skill_with(*this, [this] {
        // An index of -1 means that there is no skill to cast.
        if (skill_index() == -1) return false;
        // The targets are kept so that the heal below goes to the same units as the shield.
        const unit_vec targets = util_skill::getInstance().find_target(skill_index(), this);
        use_skill_using_target(skill_index(), targets, true, std::nullopt);
        if (skill_index() == skill_enum::INDEX_SHIELD) ability_data_.use_ability_heal_when_shield_use(*this, targets);
        return true;
    });
}

bool pet_time_master::use_skill() {
    return use_skill_with(*this, [this] { return cast_skill(*this, [this] { return time_master_variant(*this); }); });
}

// Picks the variant by the pet's actual type. A pet that is not listed gets nullopt, the same
// answer as a listed one whose ability does not apply, so a new pet with a variant must be added
// here as well as in its own use_skill().
std::optional<pet::skill_cast> roll_skill_variant(pet::pet& in_pet) {
    if (dynamic_cast<pet_alice*>(&in_pet)) return alice_variant(in_pet);
    if (dynamic_cast<pet_elly*>(&in_pet)) return elly_variant(in_pet);
    if (dynamic_cast<pet_lance*>(&in_pet)) return lance_variant(in_pet);
    if (dynamic_cast<pet_pring*>(&in_pet)) return pring_variant(in_pet);
    if (dynamic_cast<pet_time_master*>(&in_pet)) return time_master_variant(in_pet);
    return std::nullopt;
}

bool pet_may::reset_stat() {
    if (!pet::pet::reset_stat()) return false;
    // Swaps the skill for its stunning form. Duration and damage bonus come from the ability,
    // while the chance is the fixed 0.5.
    if (const ability_stat_data* stun = ability_data_.blizzard_skill_stun()) {
        stat_.skill_index = skill_enum::INDEX_BLIZZARD_STUN;
        stat_.skill_duration = engine::to_int(stun->duration());
        stat_.skill_probability = BLIZZARD_STUN_CHANCE;
        ability_data_.attack_skill_damage_add_ratio_add(stun->ratio());
    }
    // A pet without bullets gets neither the ice type nor the bonus. With a value of 0.2 and two
    // bullets, both bullets change type but 0.2 is added only once.
    if (const double ice = ability_data_.ice_attack(); ice > 0 && !stat_.bullet_info_vec().empty()) {
        for (unit_bullet_info& bullet : stat_.bullet_info_vec()) bullet.bullet_type = bullet_enum::TYPE_ICE2;
        ability_data_.attack_damage_add_ratio_add(ice);
    }
    return true;
}

void pet_may::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    ability_data_.attack_skill_damage_add_ratio_add(ability_data_.skill_blizzard_damage_add());
}

bool pet_may::is_skill_immunity(int in_skill_index) const {
    const skill_data* skill = skill_row(in_skill_index);
    // An index without a row gives false without asking the base. Otherwise the fireball attribute
    // is enough, and the base decides on the rest.
    return skill &&
           (skill->attribute() == skill_enum::ATTRIBUTE_FIREBALL || pet::pet::is_skill_immunity(in_skill_index));
}

double pet_miu::skill_ratio() const {
    const double rolled = ability_data_.skill_miu_cube_hp_ratio();
    // A positive roll replaces the base ratio whole instead of adding to it.
    return rolled > 0 ? rolled : pet::pet::skill_ratio();
}

void pet_miu::stat_buff_passive() {
    pet::pet::stat_buff_passive();
    stat_.skill_ratio += ability_data_.skill_heal_ratio_add();
}

bool pet_miu::attack_internal(bool in_need_remove_target, int) {
    // A copy, so that the pet's own list stays unchanged until the volley is complete.
    unit_vec targets(attack_target_vec_.begin(), attack_target_vec_.end());
    if (targets.empty()) return false;
    // Compares pointers, so a monster already in the volley is not found a second time.
    const auto is_another = [&targets](const unit& in_monster) {
        return !in_monster.is_dead() && !in_monster.is_clocking() &&
               std::find(targets.begin(), targets.end(), &in_monster) == targets.end();
    };
    if (monster::monster* second = battlefield::monsters() ? find_unit(*battlefield::monsters(), is_another) : nullptr)
        targets.push_back(second);
    // The volley holds at least two entries from here on. A lone target A becomes A, A when no
    // other monster qualifies and A, B when B does; two targets A, B may grow to A, B, C.
    if (targets.size() == 1) targets.push_back(targets.front());
    // The widened volley is her own target list, kept when no bullet flies.
    attack_target_vec_.assign(targets.begin(), targets.end());
    if (!obj::unit::attack_spread(*this, targets, MIU_BULLET_INTERVAL)) return false;
    // Reached only when bullets fly, so a failed volley neither resets the targets nor makes a
    // sound.
    if (in_need_remove_target) attack_target_reset();
    attack_sound();
    return true;
}

bool pet_mumu::set_skill_state() {
    if (!has_enough_skill_count()) return false;
    --skill_remain_count_;
    return pet::pet::set_skill_state();
}

bool pet_mumu::reset_stat() {
    if (!pet::pet::reset_stat()) return false;
    // With an ability bonus of 1 the budget is 2 + 1 = 3, and set_skill_state() takes one from it
    // at each permitted try.
    skill_remain_count_ = MUMU_SKILL_COUNT + ability_data_.mumu_skill_count_add();
    // Half reflections take precedence over full ones. Three halves and two fulls give a count of
    // 3 at ratio 0.5, and the fulls are left out; no halves and two fulls give 2 at ratio 1. With
    // neither, the count is not positive and check_skill_reflect() refuses.
    const int halves = ability_data_.skill_reflect_50_percent_count();
    skill_reflect_count_ = halves > 0 ? halves : ability_data_.skill_reflect_100_percent_count();
    skill_reflect_ratio_ = halves > 0 ? HALF_REFLECTION : 1;
    // Level 51 itself qualifies, level 50 does not.
    if (lv() >= MUMU_OWN_ABILITY_LEVEL && row_of(*this)->ability_data())
        ability_data_.init_item_using_etc(*row_of(*this)->ability_data());
    return true;
}

// The skill is the guard, which has done its work by now.
bool pet_mumu::use_skill() {
    if (is_dead()) return false;
    dispatch_skill_remain_time(0);
    return true;
}

bool pet_mumu::check_skill_reflect(int in_skill_index, int in_damage, unit* in_from) {
    const skill_data* skill = skill_row(in_skill_index);
    // Each of these refusals comes before the count is lowered, so a blow that cannot be reflected
    // costs nothing. Skills triggered by a bullet are among them.
    if (skill_reflect_count_ < 1 || skill_reflect_ratio_ <= 0 || !in_from || is_dead() || !skill ||
        skill->trigger_type() == skill_enum::TRIGGER_TYPE_BULLET)
        return false;
    --skill_reflect_count_;
    // The damage sent back is worked out from the blow: 100 returns as 50 at ratio 0.5 and as 100
    // at ratio 1.
    const skill_effect_data reflection{
        in_skill_index, -1, 1, 1, -1, 0, engine::to_int(in_damage * skill_reflect_ratio_)};
    use_skill_using_target(in_skill_index, {in_from}, false, reflection);
    return true;
}

void pet_mumu::on_dispose() {
    // With the count and ratio at 0, check_skill_reflect() refuses from here on until reset_stat()
    // fills them again.
    skill_remain_count_ = 0;
    skill_reflect_count_ = 0;
    skill_reflect_ratio_ = 0;
    pet::pet::on_dispose();
}

bool pet_dark_arron::attack_internal(bool in_need_remove_target, int) {
    // The list only has to be non-empty for the attack to go ahead; who gets hit is decided below
    // from the whole enemy side.
    if (attack_target_vec_.empty()) return false;
    // The volley becomes the pet's own target list, so a later attack point of the same swing finds it emptied
    // when nobody was in sight.
    unit_vec targets = battlefield::enemy_side();
    std::erase_if(targets, [](const unit* in_unit) { return !is_skill_targetable(*in_unit); });
    attack_target_vec_.assign(targets.begin(), targets.end());
    if (targets.empty()) return false;
    // A failure here returns before the reset, so the pet's list keeps the volley.
    if (!obj::unit::attack_spread(*this, targets, DARK_ARRON_BULLET_INTERVAL)) return false;
    if (in_need_remove_target) attack_target_reset();
    attack_sound();
    return true;
}

} // namespace packbound::obj
