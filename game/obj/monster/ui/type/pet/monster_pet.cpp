#include "game/obj/monster/ui/type/pet/monster_pet.h"

#include <utility>

#include "game/logic/game/game_manager.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/pet/ui/type/lena/obj_slime.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/util/util_summon.h"

namespace packbound::obj {
namespace {

constexpr double VOLLEY_INTERVAL = 0.05;
// Where the lena carries its slime, from its feet.
constexpr engine::point SLIME_POS{20, -20};

void carry(obj_slime* in_slime) {
    if (!in_slime) return;
    in_slime->set_position(SLIME_POS.x, SLIME_POS.y);
    in_slime->show_front();
}

// Where the slime she carries stands in front of her, on the stage.
std::optional<engine::point> hand(const obj_slime* in_slime) {
    return in_slime ? in_slime->front_root_pos() : std::nullopt;
}

} // namespace

// Their summons come at the skill animation's skill point. A summoner struck down in the frame of that point still
// summons, as the player's own summoners do.
bool monster_pet_akadi::ani_skill() { return model_ && model_->ani_skill(); }
bool monster_pet_arina::ani_skill() { return model_ && model_->ani_skill(); }
bool monster_pet_lena::ani_skill() { return model_ && model_->ani_skill(); }

bool monster_pet_akadi::use_skill() {
    util_summon::build_towers(*this);
    return true;
}

bool monster_pet_arina::use_skill() {
    util_summon::call_ghosts(*this);
    return true;
}

bool monster_pet_skeleton_master::reset() {
    did_make_skeleton_ = false;
    return monster_pet::reset();
}

bool monster_pet_skeleton_master::start_move() {
    if (!std::exchange(did_make_skeleton_, true)) ability_data_.use_ability_skeleton_appear(*this);
    return monster_pet::start_move();
}

bool monster_pet_skeleton_master::reset_stat() {
    if (!monster::monster::reset_stat()) return false;
    const pet_data* twin = pet_table::getInstance().get_data_using_index(pet_enum::INDEX_SKELETON_MASTER);
    if (!twin) return false;
    // The record refuses an ability of another kind; the stats stand all the same.
    ability_data_.refresh_ability_using_ability_data(twin->ability_data());
    return true;
}

bool monster_pet_skeleton_master::use_skill() {
    util_summon::raise_archers(*this);
    return true;
}

void monster_pet_skeleton_master::on_dispose() {
    did_make_skeleton_ = false;
    monster_pet::on_dispose();
}

monster_pet_lena::monster_pet_lena(int in_id, int in_level, int in_type, monster_list* in_owner)
    : monster_pet(in_id, monster_enum::INDEX_PET_LENA, in_level, in_type, in_owner) {}
monster_pet_lena::~monster_pet_lena() = default;

void monster_pet_lena::init() {
    monster_pet::init();
    slime_ = add_child(engine::make<obj_slime>());
}

bool monster_pet_lena::add_event() {
    if (!monster_pet::add_event()) return false;
    // When the last slime of her side falls, she takes up another and waits a full swing.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_GAME_OBJ_DEAD, this, [this](int in_index) {
        if (!is_slime_obj(in_index) || util_summon::has_living_slime(*this)) return;
        if (slime_) slime_->show_front();
        add_cooltime_attack(true);
    });
    return true;
}

bool monster_pet_lena::remove_event() {
    if (!monster_pet::remove_event()) return false;
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_GAME_OBJ_DEAD, this);
    return true;
}

bool monster_pet_lena::attack(unit* in_target) {
    if (!in_target || in_target->is_dead()) return false;
    attack_target_vec_.clear();
    add_cooltime_attack(false);
    if (!ani_attack_start()) {
        attack_internal(true, -1);
        ani_idle();
    }
    return true;
}

// It fights facing the player, so it carries its slime in front whichever way it shows.
bool monster_pet_lena::show_back() {
    if (!monster_pet::show_back()) return false;
    carry(slime_.get());
    return true;
}

bool monster_pet_lena::show_front() {
    if (!monster_pet::show_front()) return false;
    carry(slime_.get());
    return true;
}

bool monster_pet_lena::attack_internal(bool in_need_remove_target, int) {
    if (in_need_remove_target) attack_target_reset();
    const std::optional<engine::point> from = hand(slime_.get());
    if (!from || !util_summon::throw_slime(*this, *from)) return false;
    slime_->hide();
    return true;
}

bool monster_pet_lena::use_skill() {
    if (const std::optional<engine::point> from = hand(slime_.get())) {
        util_summon::throw_red_slimes(*this, *from);
        slime_->hide();
    }
    return true;
}

void monster_pet_lena::on_dispose() {
    if (slime_) slime_.dispose_and_reset();
    monster_pet::on_dispose();
}

bool monster_pet_dark_arron::attack_internal(bool in_need_remove_target, int) {
    if (attack_target_vec_.empty() || stat().bullet_info_vec().empty()) return false;
    // The whole team stands in the volley's way, pets that sit the fight out too; it passes over the dead and the
    // cloaked only, and goes off even when nobody is left to take it. The volley becomes the archer's own target list.
    unit_vec targets = battlefield::my_side(true);
    std::erase_if(targets, [](const unit* in_unit) { return in_unit->is_dead() || in_unit->is_clocking(); });
    attack_target_vec_.assign(targets.begin(), targets.end());
    if (!obj::unit::attack_spread(*this, targets, VOLLEY_INTERVAL)) return false;
    if (in_need_remove_target) attack_target_reset();
    attack_sound();
    return true;
}

} // namespace packbound::obj
