/*
 * Runs the monsters that take another form during a fight. An accepted hit goes through hurt,
 * which asks is_due_to_change and then calls start_change; by default that enters the back step
 * state, and change_mode makes the switch later. Kings also grow once from start_move, without any
 * hit, and the end of each growth animation lets the battle resume. The skeleton robot stands
 * apart: its hurt undoes the first death and loads a new figure, whose arrival sets it moving
 * again.
 */
#include "game/obj/monster/ui/type/form_changers.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/chance.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/monster/ui/type/dust_king/unit_model_dust_king.h"
#include "game/obj/monster/ui/type/judice/unit_model_judice.h"
#include "game/obj/monster/ui/type/knife_bear/unit_model_knife_bear.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model_angry.h"

namespace packbound::obj {
namespace {

constexpr double PAUSE_AFTER_CHANGE = 1;

constexpr double PAUSE_BEFORE_FIRST_GROWTH = 0.1;
constexpr double FIRST_SUMMONS_SECONDS = 0.1;
constexpr double SECOND_GROWTH_ATTACK_RATIO = 0.2;
// Worked out from the width at each call: at a width of 600 the places are 100 and 500.
std::vector<double> SUMMONS_X() { return {enums::WIDTH() / 6, enums::WIDTH() * 5 / 6}; }
constexpr double SUMMONS_AHEAD = 10;
constexpr int BOSS_DUNGEON_SUMMONS_LIMIT = 2;

/// The monsters that a king calls, with indexes from `first` to `last`.
struct kin {
    int first;
    int last;
    int levels_below;
};
constexpr kin DUSTS{monster_enum::INDEX_DUST, monster_enum::INDEX_DUST, 1};
constexpr kin SLIMES{monster_enum::INDEX_SLIME_POISON, monster_enum::INDEX_SLIME_ANGRY, 0};

// Only the boss dungeon has a limit. Whatever kin are still in the list count, no matter who
// called them; with two there, 2 < 2 fails and no more come.
bool has_room_for(const kin& in_kin, const monster_list& in_list) {
    if (!battlefield::is_game_type(game_enum::GAME_TYPE_BOSS_DUNGEON)) return true;
    const auto is_kin = [&](const monster::monster* in_one) {
        return in_one->index() >= in_kin.first && in_one->index() <= in_kin.last;
    };
    return std::count_if(in_list.data().begin(), in_list.data().end(), is_kin) < BOSS_DUNGEON_SUMMONS_LIMIT;
}

} // namespace

bool monster_form_changer::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                                int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!monster::monster::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                in_dps_buff_type, in_is_enable_reflect))
        return false;
    // Asked after the base has taken the hit, so the hit that brings the monster down to half is
    // the one that triggers the change.
    if (is_due_to_change() && owner()) start_change();
    return true;
}

bool monster_form_changer::is_due_to_change() const {
    // The knife bear's, the judice's and the kings' thresholds are one half alike.
    static_assert(monster_angry::START_ANGRY_MODE_RATIO == monster_king::START_BIG_BIG_RATIO);
    // A hit during a skill animation or in a state that bars action does not start the change, but
    // nothing is lost: the next accepted hit asks again. With 200 hit points, 101 left is too many
    // and 100 is enough.
    return model_ && has_next_form() && !is_skill_ani_ing() && is_action_enable_state() &&
           hp_ratio(*this) <= monster_angry::START_ANGRY_MODE_RATIO;
}

void monster_form_changer::start_change() {
    ani_idle();
    enter_state(*this, &engine::instance<enemy_team::state_back_step>());
}

void monster_form_changer::resume_battle() {
    set_bridge_state(PAUSE_AFTER_CHANGE, &enemy_team::state_battle_resume::getInstance());
}

engine::ref<unit_model> monster_knife_bear::init_model() const { return engine::make<unit_model_knife_bear>(); }
engine::ref<unit_model> monster_judice::init_model() const { return engine::make<unit_model_judice>(); }

unit_model_angry* monster_angry::figure() const { return dynamic_cast<unit_model_angry*>(model_.get()); }

void monster_angry::on_dispose() {
    // Makes has_next_form true again, so the object can turn angry anew if it is used after
    // disposal.
    is_angry_mode_ = false;
    monster_form_changer::on_dispose();
}

bool monster_angry::change_mode() {
    // The conditions are checked again here because time may have passed since the hit. Once the
    // flag below is set they fail, so the stats are changed only once.
    if (!is_due_to_change() || !figure()) return false;
    is_angry_mode_ = true;
    figure()->is_angry_mode(true);
    // An attack interval of 2 becomes 1, and a pace of 40 becomes 60.
    stat_.set_origin_attack_speed(stat_.attack_speed() - stat_.attack_speed() * FAST_RATIO);
    stat_.move_speed += stat_.move_speed * FAST_RATIO;
    ani_idle();
    return true;
}

bool monster_judice::change_mode() {
    if (!monster_angry::change_mode()) return false;
    // Reached only after a real change; a refused one leaves the battle state alone.
    resume_battle();
    return true;
}

engine::ref<unit_model> monster_king::init_model() const { return engine::make<unit_model_dust_king>(); }
unit_model_dust_king* monster_king::figure() const { return dynamic_cast<unit_model_dust_king*>(model_.get()); }
unsigned monster_king::state() const { return figure() ? figure()->state() : unit_model_dust_king::STATE_SMALL; }

void monster_king::state(unsigned in_state) {
    if (figure()) figure()->state(in_state);
}
// Only the middle size waits for a hit. The growth out of the small size comes from start_move, so
// hits on a small king never start a change.
bool monster_king::has_next_form() const { return state() == unit_model_dust_king::STATE_BIG; }

bool monster_king::add_event_model() {
    if (!monster::monster::add_event_model()) return false;
    model_->add_event_listener(unit_model_dust_king::EVENT_BIG_COMPLETE, this, &monster_king::on_big_complete);
    // The second growth resumes the battle directly, while the first goes through on_big_complete
    // because the gauge has yet to be shown.
    model_->add_event_listener(unit_model_dust_king::EVENT_BIG_BIG_COMPLETE, this, &monster_king::resume_battle);
    return true;
}

bool monster_king::remove_event_model() {
    if (!monster::monster::remove_event_model()) return false;
    model_->remove_event_listener(unit_model_dust_king::EVENT_BIG_COMPLETE, this, &monster_king::on_big_complete);
    model_->remove_event_listener(unit_model_dust_king::EVENT_BIG_BIG_COMPLETE, this, &monster_king::resume_battle);
    return true;
}

bool monster_king::reset() {
    if (!monster::monster::reset()) return false;
    add_skill_cooltime(FIRST_SUMMONS_SECONDS);
    return true;
}

// A small king does not walk: after a short pause it goes to the mode change, which makes it big.
// Calls after that move it as usual.
bool monster_king::start_move() {
    if (is_dead() || is_hiding()) return false;
    if (state() != unit_model_dust_king::STATE_SMALL) return monster::monster::start_move();
    if (owner()) set_bridge_state(PAUSE_BEFORE_FIRST_GROWTH, &enemy_team::state_change_mode::getInstance());
    return true;
}

bool monster_king::show_hp_gauge() {
    return state() != unit_model_dust_king::STATE_SMALL && monster::monster::show_hp_gauge();
}

bool monster_king::change_mode() {
    unit_model_dust_king* const king = figure();
    if (!king) return false;
    switch (king->state()) {
    case unit_model_dust_king::STATE_SMALL:
        // The size is set before the growth starts, so that the idle following the animation is
        // already the new size's. The same holds for the second growth.
        king->state(unit_model_dust_king::STATE_BIG);
        king->ani_big();
        return true;
    case unit_model_dust_king::STATE_BIG:
        king->state(unit_model_dust_king::STATE_BIG_BIG);
        king->ani_big_big();
        // Rounded to a whole number: an attack of 33 gives 33 + 6.6 = 39.6, so 40.
        stat_.set_origin_attack(
            engine::to_int(engine::round(stat_.attack() + stat_.attack() * SECOND_GROWTH_ATTACK_RATIO)));
        return true;
    default: return false;
    }
}

void monster_king::on_big_complete() {
    show_hp_gauge();
    resume_battle();
}

bool monster_king::use_skill() {
    if (is_dead() || !owner()) return false;
    const kin& called = index() == monster_enum::INDEX_DUST_KING ? DUSTS : SLIMES;
    for (const double place_x : SUMMONS_X()) {
        // Asked anew for each place, so one that is refused does not end the loop.
        if (!has_room_for(called, *owner())) continue;
        // A single kind is called without a draw.
        const int kind = called.first == called.last
                             ? called.first
                             : called.first + static_cast<int>(chance::position(called.last - called.first + 1));
        owner()->make_item(kind, lv() - called.levels_below, monster_enum::TYPE_NORMAL, place_x, y() + SUMMONS_AHEAD,
                           true, nullptr);
    }
    owner()->refresh_pos(false);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL);
    return true;
}

bool monster_skeleton_robot::hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                                  int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) {
    if (!monster::monster::hurt(in_from, in_damage, in_damage_type, in_damage_add_ratio, in_skill_index,
                                in_dps_buff_type, in_is_enable_reflect))
        return false;
    // Later deaths, and hits that leave it alive, end here with the base's result. So does a
    // monster already disposed of while the hit was handled.
    if (did_revive_ || !is_dead() || disposed()) return true;

    stat_.hp = stat_.max_hp;
    // The boss panel keeps the killing hit's report until the next hit lands.
    refresh_hp_gauge();
    // A skeleton climbs out of the broken machine.
    if (model_) {
        model_->clear(true);
        const monster_data* pilot = monster_table::getInstance().get_data_using_index(monster_enum::INDEX_SKELETON);
        if (pilot) {
            if (!did_add_revival_event_) {
                did_add_revival_event_ = true;
                // Listens before the load is requested, so that even a load finishing at once is
                // heard.
                add_event_listener(unit_enum::EVENT_LOADED, this, &monster_skeleton_robot::on_remade);
            }
            set_rect(pilot->base_stat().offset_width, pilot->base_stat().offset_height);
            init_armature_set(pilot->filename(), pilot->base_stat().offset_x, pilot->base_stat().offset_y);
        }
    }
    did_revive_ = true;
    return true;
}

void monster_skeleton_robot::on_dispose() {
    did_revive_ = false;
    // Needed when it is disposed of while the new skeleton is still loading; otherwise on_remade
    // has already taken the listener off.
    if (did_add_revival_event_) remove_event_listener(unit_enum::EVENT_LOADED, this);
    did_add_revival_event_ = false;
    monster::monster::on_dispose();
}

// Serves one load only: it removes its own listener first, so later loads do not restart the walk
// or repeat the effect.
void monster_skeleton_robot::on_remade() {
    did_add_revival_event_ = false;
    remove_event_listener(unit_enum::EVENT_LOADED, this);
    start_move();
    battlefield::make_effect_at_center(effect_enum::TYPE_DEAD, *this);
}

} // namespace packbound::obj
