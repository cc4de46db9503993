/*
 * Lets two pets bring back the fallen by sending revival events. The shared set_skill_state()
 * reports a ready skill, then enters the skill state only if is_revival_wanted() agrees, which
 * each pet answers for itself. One pet sends the hero's revival directly and may die for it; the
 * other plays its coffin, which sends the request when the opening motion completes.
 */
#include "game/obj/pet/ui/type/revivers.h"

#include "game/logic/game/game_manager.h"
#include "game/logic/util/chance.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/state/unit_states.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::obj {
namespace {

constexpr double FULL_HP = 1;
constexpr engine::point COFFIN_POS{-55, -155};

bool is_hero_dead() { return battlefield::get_hero() && battlefield::get_hero()->is_dead(); }
void request_revival_of_one() { game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_ONE); }

void kill_a_monster() {
    unit_vec victims = battlefield::enemy_side();
    std::erase_if(victims, [](const unit* in_unit) {
        return !in_unit->is_monster() || in_unit->is_dead() || in_unit->is_origin_boss_type();
    });
    if (!victims.empty()) chance::any_of(victims)->dead();
}

} // namespace

/// The undertaker's coffin. The revival comes as its lid opens.
class obj_coffin : public decoration {
public:
    obj_coffin() : decoration("kinemo/pet/obj/pet_obj_coffin") {}

    // Ignores the requested name, so a shown coffin begins with its idle motion.
    void show(std::string_view = {}, bool in_force = false) override { decoration::show(ANI_NAME_IDLE, in_force); }
    bool ani_idle() { return start_ani(ANI_NAME_IDLE); }
    bool ani_skill() { return is_loaded() && start_ani(ANI_NAME_SKILL); }

protected:
    void onCompleteAni(const std::string& in_name) override {
        // The motions form a chain: the end of the skill motion sends the request and starts the
        // next one, whose end hides the coffin.
        if (in_name == ANI_NAME_SKILL) {
            request_revival_of_one();
            start_ani(ANI_NAME_SKILL_POINT);
        } else if (in_name == ANI_NAME_SKILL_POINT) {
            hide();
        }
    }

private:
    static constexpr const char* ANI_NAME_IDLE = "normal";
    static constexpr const char* ANI_NAME_SKILL = "skill";
    static constexpr const char* ANI_NAME_SKILL_POINT = "skill_point";
};

bool pet_reviver::set_skill_state() {
    if (!is_skill_cooltime_ok()) return false;
    dispatch_skill_remain_time(0);
    return is_revival_wanted() && enter_state(state_use_skill::getInstance());
}

// The first test also rules out a missing hero, which the second would dereference.
bool pet_momo::is_revival_wanted() const { return is_hero_dead() && !battlefield::get_hero()->is_revival_ing(); }

bool pet_momo::use_skill() {
    if (is_dead()) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_HERO, FULL_HP);
    // The two abilities are rolled separately, so a monster may fall whether or not the pet lives
    // on.
    if (ability_data_.roll(ability_enum::TYPE_MOMO_KILL_MONSTER_AFTER_SKILL_USE)) kill_a_monster();
    if (!ability_data_.roll(ability_enum::TYPE_MOMO_LIVE_AFTER_SKILL_USE)) dead();
    return true;
}

pet_undertaker::pet_undertaker(int in_id) : pet_reviver(in_id, pet_enum::INDEX_UNDERTAKER) {}
pet_undertaker::~pet_undertaker() = default;

void pet_undertaker::init() {
    pet::init();
    coffin_ = add_child(engine::make<obj_coffin>());
    coffin_->set_position(COFFIN_POS.x, COFFIN_POS.y);
    coffin_->setup();
}

bool pet_undertaker::reset() {
    // The result is kept aside so that the coffin is hidden even when the base reset fails.
    const bool is_reset = pet::reset();
    coffin_->hide();
    return is_reset;
}

void pet_undertaker::show() {
    pet::show();
    coffin_->show();
}

void pet_undertaker::hide() {
    pet::hide();
    coffin_->hide();
}

bool pet_undertaker::check_use_skill() {
    if (!is_dead() && is_skill_cooltime_ok()) coffin_->show();
    return pet::check_use_skill();
}

bool pet_undertaker::is_revival_wanted() const {
    const pet_list* team = battlefield::pets();
    // A dead hero is enough alone. Otherwise a pet must be dead and the list must have room: two
    // dead pets in a full list give false.
    return is_hero_dead() || (team && team->dead_count() > 0 && !team->is_full_list());
}

bool pet_undertaker::use_skill() {
    if (is_dead()) return false;
    // If the motion cannot start, its end will never send the request, so it is sent here instead.
    if (!coffin_->ani_skill()) request_revival_of_one();
    return true;
}

} // namespace packbound::obj
