/*
 * Fills the campaign's waves and decides what follows each of them. Reserve_wave draws monsters
 * from the stage's table into the monster list, and state_battle, once a wave is beaten, marks it,
 * moves the run on and hands over to a pause that leads to the next state. They share wave_phase
 * in the run record: on_wave_cleared raises it, so mark_wave_cleared has to read it before that
 * and tell_wave_cleared after. On the last stage the fight also brings the boss new helpers at
 * intervals.
 */
#include "game/stages/game/state/battle/battle_states.h"

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward_ad_maker/reward_ad_maker.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/game/state/boss_stage/boss_stage_states.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/game/state/state_run.h"

namespace packbound::stages::game::state::battle {
namespace {

using boss_stage::state_boss_stage_clear;
using boss_stage::state_init_boss_stage;
using result::state_stage_clear;

using namespace logic::stage_data::stage_data_enum;
using monster_pool = std::vector<obj::unit_index_lv_data>;

/// The run's stage in the current difficulty's table, or null.
const logic::stage_data::data::stage_data* stage_row(const game_data& in_run) {
    const auto& stages = logic::stage_data::stage_data_manager::getInstance();
    return stages.get_data_using_level(stages.current_level(), in_run.stage_level);
}

// Serves twice: as the choice for the extra bombs on blood difficulty, and as the kinds that
// counts_as_company leaves out. An entry added here changes both.
constexpr int BLOOD_BOMBS[] = {obj::monster_enum::INDEX_BOMB_SHORT_RANGE, obj::monster_enum::INDEX_BOMB_MID_RANGE,
                               obj::monster_enum::INDEX_BOMB_LONG_RANGE, obj::monster_enum::INDEX_STICK_MID_RANGE,
                               obj::monster_enum::INDEX_STICK_LONG_RANGE};
constexpr int BLOOD_BOMB_TRIES = 2;
constexpr double BLOOD_BOMB_CHANCE = 0.5;

// A monster that now and then joins a wave uninvited.
struct stray {
    int index;
    double chance;
    // Looked at only on normal difficulty; on the others, blood aside, the stray may come from the
    // first stage on.
    int first_normal_stage;
};
constexpr stray STRAYS[] = {{obj::monster_enum::INDEX_GOLD_CHEST, 0.05, 21},
                            {obj::monster_enum::INDEX_MARTIN_MINI, 0.1, 51}};

constexpr double WAVE_PAUSE_SECONDS = 2;
constexpr double BOSS_PAUSE_SECONDS = 3;
constexpr double WORD_FADE_SECONDS = 1;
// The last boss calls for help whenever it stands alone.
constexpr int LAST_STAGE = 120;
constexpr double HELP_INTERVAL_SECONDS = 30;
constexpr int HELPED_COMPANY = 2;

// Cuts the product down to a whole place: with 5 entries, a draw of 0.5 gives 2.5 and so place 2.
// The count must be at least 1, since place 0 of an empty pool does not exist; callers check that
// first.
int random_place(std::size_t in_count) { return static_cast<int>(engine::random() * static_cast<double>(in_count)); }

// Each try is rolled by itself, so a call adds none, one or two bombs, and the same kind may come
// twice.
void reserve_blood_bombs(obj::monster_list& in_monsters, int in_level) {
    for (int attempt = 0; attempt < BLOOD_BOMB_TRIES; ++attempt)
        if (engine::random() <= BLOOD_BOMB_CHANCE)
            in_monsters.reserve_item_to_make(BLOOD_BOMBS[random_place(std::size(BLOOD_BOMBS))], in_level,
                                             obj::monster_enum::TYPE_NORMAL, nullptr);
}

bool counts_as_company(int in_index) {
    const bool is_bomb = std::find(std::begin(BLOOD_BOMBS), std::end(BLOOD_BOMBS), in_index) != std::end(BLOOD_BOMBS);
    return !is_bomb && in_index != obj::monster_enum::INDEX_MARTIN_MINI &&
           in_index != obj::monster_enum::INDEX_MARTIN_MINI_MID_RANGE &&
           in_index != obj::monster_enum::INDEX_MARTIN_BOMB;
}

// Fills the company up to HELPED_COMPANY: with one counted monster on the field one newcomer is
// made, with two or more none. The pool is a copy, so striking out entries leaves the stage's
// table alone. Kinds already on the field are struck out first and each pick afterwards, so a
// short pool may bring fewer than the company lacks.
void call_for_help(obj::monster_list& in_monsters, monster_pool in_pool) {
    int company = 0;
    for (const obj::unit::unit* const monster : in_monsters.data()) {
        if (!counts_as_company(monster->index())) continue;
        ++company;
        std::erase_if(in_pool, [monster](const obj::unit_index_lv_data& in_entry) {
            return in_entry.index() == monster->index();
        });
    }
    for (; company < HELPED_COMPANY && !in_pool.empty(); ++company) {
        const auto picked = in_pool.begin() + random_place(in_pool.size());
        // At (-1, -1) a newcomer is sent to its place in the rows.
        in_monsters.make_item(picked->index(), picked->lv(), obj::monster_enum::TYPE_NORMAL, -1, -1, true, nullptr);
        in_pool.erase(picked);
    }
}

} // namespace

// A null stage gives false as well. As_field casts without any check, so this has to be asked
// wherever the stage might be another kind.
bool field_states::owns(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_field*>(in_stage) != nullptr; }

void state_make_monster::enter(stage_ingame_abstract* in_stage) {
    // Set before the shared enter runs, so that the flag already fits the phase when that code
    // needs it.
    if (owns(in_stage)) is_make_new_deco_ = !as_field(in_stage).game_data()->is_boss_appear_phase();
    state_make_monster_abstract::enter(in_stage);
}

bool state_make_monster::reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) {
    const game_data& run = *as_field(in_stage).game_data();
    obj::monster_list& monsters = *in_stage->monster_list();
    int missing = stage_row(run) ? stage_row(run)->get_enemy_count(run.wave_phase) : 0;
    // A wave is refused without a table row, without a count or with an empty enemy pool, even if
    // a boss is listed. Only the first try reports it, which keeps retries from repeating the
    // message.
    if (missing < 1 || stage_row(run)->enemy_data().empty()) {
        if (!in_is_retry) engine::report_problem("[game state_make_monster] make monster error!");
        return false;
    }

    // The boss takes one of the last wave's places: a count of 5 gives the boss and up to 4
    // others.
    if (const auto& boss = stage_row(run)->boss_data(); boss && run.wave_phase == game_enum::MAX_WAVE) {
        monsters.reserve_item_to_make(
            boss->index(), boss->lv(),
            run.is_boss_stage() ? obj::monster_enum::TYPE_BOSS : obj::monster_enum::TYPE_BOSS_IN_NORMAL_STAGE, nullptr);
        --missing;
    }
    const int difficulty = logic::stage_data::stage_data_manager::getInstance().current_level();
    int last_level = -1;
    // On blood difficulty each entry is drawn at most once, so a count of 5 with a pool of 3 ends
    // after 3 monsters. On the others the pool stays whole, and the same entry may be drawn again
    // until the count is met.
    for (monster_pool pool = stage_row(run)->enemy_data(); missing > 0 && !pool.empty(); --missing) {
        const auto picked = pool.begin() + random_place(pool.size());
        // Copied out before the erase below, after which the iterator may no longer be used.
        last_level = picked->lv();
        monsters.reserve_item_to_make(picked->index(), last_level, obj::monster_enum::TYPE_NORMAL, nullptr);
        if (difficulty != LEVEL_BLOOD) continue;
        pool.erase(picked);
        reserve_blood_bombs(monsters, last_level);
    }
    if (difficulty == LEVEL_BLOOD) return true;
    // Strays come on top of the wave's count, and each is rolled by itself. On normal difficulty
    // the gold chest cannot come on stage 20, but has a chance of 0.05 from stage 21. They take
    // the level of the last monster drawn.
    for (const stray& extra : STRAYS)
        if ((difficulty != LEVEL_NORMAL || run.stage_level >= extra.first_normal_stage) &&
            engine::random() <= extra.chance)
            monsters.reserve_item_to_make(extra.index, last_level, obj::monster_enum::TYPE_NORMAL, nullptr);
    return true;
}

void state_battle::mark_wave_cleared(stage_ingame_abstract* in_stage) {
    as_field(in_stage).ui_scene()->minimap()->set_wave_clear(as_field(in_stage).game_data()->wave_phase);
}

void state_battle::on_wave_cleared(stage_ingame_abstract* in_stage) {
    game_data& run = *as_field(in_stage).game_data();
    state_idle_before_battle& pause = state_idle_before_battle::getInstance();
    // From here the number names the coming wave, and the choices below rely on that. With three
    // waves, beating the second gives 3, so a run or the boss's entrance follows; beating the
    // third gives 4, which is past the limit and ends the stage.
    ++run.wave_phase;
    if (run.wave_phase <= game_enum::MAX_WAVE)
        hand_over(pause, in_stage, WAVE_PAUSE_SECONDS,
                  run.is_boss_appear_phase() ? enter_state<state_init_boss_stage> : enter_state<state_run>);
    else if (run.is_boss_stage())
        hand_over(pause, in_stage, BOSS_PAUSE_SECONDS, enter_state<state_boss_stage_clear>);
    else
        hand_over(pause, in_stage, WAVE_PAUSE_SECONDS, enter_state<state_stage_clear>);
}

// Expects the number already raised: a value still within the limit means that another wave
// follows. Read before the raise, the last wave would be announced as an ordinary win.
void state_battle::tell_wave_cleared(stage_ingame_abstract* in_stage) {
    ui_scene& hud = *as_field(in_stage).ui_scene();
    if (as_field(in_stage).game_data()->wave_phase <= game_enum::MAX_WAVE) {
        hud.result_win()->show(WORD_FADE_SECONDS);
        return;
    }
    in_stage->reward_ad_maker()->set_runaway();
    hud.result_clear()->show(WORD_FADE_SECONDS);
}

void state_battle::on_failed(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<result::state_stage_fail>());
}

void state_battle::on_touch_reset(stage_ingame_abstract* in_stage) {
    const game_data& run = *as_field(in_stage).game_data();
    // Decided here once and only read during the fight. The stage number alone counts, so it holds
    // on every difficulty.
    is_enable_monster_revival_ = run.stage_level == LAST_STAGE && run.is_boss_appear_phase();
}

void state_battle::on_fighting(stage_ingame_abstract* in_stage) {
    if (!is_enable_monster_revival_) return;
    const game_data& run = *as_field(in_stage).game_data();
    monster_revival_time_ += real_elapsed_time();
    if (monster_revival_time_ < HELP_INTERVAL_SECONDS) return;
    // Starts over even if no help is called below, so a boss missing at this moment means another
    // full interval. Time beyond the 30 seconds is dropped, not carried over.
    monster_revival_time_ = 0;
    if (stage_row(run) && in_stage->monster_list()->is_exist_boss())
        call_for_help(*in_stage->monster_list(), stage_row(run)->enemy_data());
}

} // namespace packbound::stages::game::state::battle

namespace packbound::stages::game::state {

// The cast in as_field is unchecked, so this state may only be run by a stage_field whose HUD has
// been made.
stages::game_ui::minimap* state_run::minimap(stage_ingame_abstract* in_stage) const {
    return as_field(in_stage).ui_scene()->minimap();
}

} // namespace packbound::stages::game::state
