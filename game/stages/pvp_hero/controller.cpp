/*
 * Connects the duel's stage to the events around it and handles starting, pausing and leaving.
 * add_event subscribes to the game hub, the duel manager and the monster list; the listeners then
 * move the state machine on or refresh the HUD, looking the panels up anew each time because the
 * stage may have none. remove_event takes the same subscriptions back. Much of the rest asks the
 * brain for the current mode, which decides the music, what resuming means and whether leaving
 * costs a loss.
 */
#include "game/stages/pvp_hero/controller.h"

#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_enum.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/unit_enum.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/pvp_hero/brain.h"
#include "game/stages/pvp_hero/scene/ui_scene.h"
#include "game/stages/pvp_hero/stage_pvp_hero.h"
#include "game/ui/popup/args/pvp_hero_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::pvp_hero {

namespace {

using logic::pvp_hero::pvp_hero_manager;

// Gives null for a null stage or one that is not the arena, so it suits places where the kind of
// stage is still open. as_duel below makes no such check.
stage_pvp_hero* duel_of(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_pvp_hero*>(in_stage); }

/// The stage a state or the controller works for, once its owner is known to be the arena.
stage_pvp_hero& as_duel(stage_ingame_abstract* in_stage) { return static_cast<stage_pvp_hero&>(*in_stage); }

pvp_hero_manager& duel() { return pvp_hero_manager::getInstance(); }

/// The duel's HUD, null while the stage has none.
pvp_hero::scene::ui_scene* hud_scene_of(stage_ingame_abstract* in_stage) {
    stage_pvp_hero* const stage = duel_of(in_stage);
    return stage ? stage->ui_scene() : nullptr;
}

} // namespace

// The stage must already hold its state machine and monster list, since both are used here without
// a null check.
bool controller::add_event() {
    if (!controller_abstract::add_event() || !duel_of(stage_)) return false;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_DUNGEON_START, this, [this] {
        // The start signal counts only in the opening intro state; at any other moment it would
        // pull a running duel back to the approach.
        if (stage_->state_machine()->current_state() == &engine::instance<pvp_hero::state::intro::state_intro>())
            stage_->state_machine()->change_state(&engine::instance<pvp_hero::state::battle::state_move_for_battle>());
    });
    hub.add_event_listener(game_enum::EVENT_HP_GAUGE_REFRESH, this, [this](const hp_gauge_change& in_change) {
        pvp_hero::scene::ui_scene* const scene = hud_scene_of(stage_);
        pvp_hero::hud* const panels = scene ? scene->hud() : nullptr;
        if (!panels) return;
        if (in_change.unit_type == obj::unit_enum::UNIT_TYPE_HERO)
            panels->hp_refresh_my(in_change.ratio);
        else if (in_change.unit_type == obj::unit_enum::UNIT_TYPE_MONSTER &&
                 in_change.index == obj::monster_enum::INDEX_VARID)
            panels->hp_refresh_enemy(in_change.ratio);
    });
    duel().add_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this, [this](const std::string& in_uid) {
        pvp_hero::scene::ui_scene* const scene = hud_scene_of(stage_);
        pvp_hero::hud* const panels = scene ? scene->hud() : nullptr;
        // An empty uid is dropped first, as it would match an enemy_uid that is empty too.
        if (in_uid.empty() || !panels) return;
        const logic::user::user_data& player = logic::user::user_data::getInstance();
        if (in_uid == player.uid()) {
            const auto* const set = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info();
            if (!set) return;
            const auto& record = set->pvp_data().pvp_ranking_data();
            // Level, wins and losses belong to the current full set, not to the player as a whole,
            // so another set shows another record.
            panels->character_info_set_my(player.platform_user_name(), set->pvp_data().lv, record.win, record.lose);
        } else if (in_uid == duel().enemy_uid) {
            const auto& enemy = duel().enemy_data();
            panels->character_info_set_enemy(duel().enemy_name(), enemy.lv, enemy.pvp_ranking_data().win,
                                             enemy.pvp_ranking_data().lose);
        }
    });
    duel().add_event_listener(pvp_hero_manager::EVENT_ENEMY_SET_COMPLETE, this, [this] {
        // Checked so that an opponent's data arriving outside the search does not make the monster
        // a second time.
        if (stage_->state_machine()->current_state() == &engine::instance<pvp_hero::state::battle::state_find_match>())
            stage_->state_machine()->change_state(&engine::instance<pvp_hero::state::battle::state_make_monster>());
    });
    duel().add_event_listener(pvp_hero_manager::EVENT_MY_SET_COMPLETE, this, [this] {
        // The loadout changed: the skill bar and the hero's stats follow it.
        if (stage_->skill()) stage_->skill()->reset(false);
        if (stage_->hero()) stage_->hero()->reset();
    });
    stage_->monster_list()->add_event_listener(
        obj::monster_list::EVENT_SKILL_USE, this, [this](int in_index, int in_skill) {
            // Objects other than the opponent can use skills as well, and those must not start a
            // cooldown on the opponent's bar.
            if (in_index != obj::monster_enum::INDEX_VARID) return;
            pvp_hero::scene::ui_scene* const scene = hud_scene_of(stage_);
            pvp_hero::monster_skill* const bar = scene ? scene->monster_skill() : nullptr;
            if (!bar) return;
            // The cooldown starts before the refresh, so the bar is refreshed with the skill
            // already in use.
            bar->start_cooltime(in_skill);
            bar->refresh(stage_->brain()->is_battle_mode());
        });
    return true;
}

// The monster list is the one the stage holds now.
bool controller::remove_event() {
    // When the shared part reports that it removed nothing, the duel's own subscriptions are left
    // alone too.
    if (!controller_abstract::remove_event()) return false;
    game_manager& hub = game_manager::getInstance();
    hub.remove_event_listener(game_enum::EVENT_DUNGEON_START, this);
    hub.remove_event_listener(game_enum::EVENT_HP_GAUGE_REFRESH, this);
    duel().remove_event_listener(pvp_hero_manager::EVENT_REFRESH_RECORD, this);
    duel().remove_event_listener(pvp_hero_manager::EVENT_ENEMY_SET_COMPLETE, this);
    duel().remove_event_listener(pvp_hero_manager::EVENT_MY_SET_COMPLETE, this);
    // The stage or its list may already be gone by the time the controller is taken down.
    if (stage_ && stage_->monster_list())
        stage_->monster_list()->remove_event_listener(obj::monster_list::EVENT_SKILL_USE, this);
    return true;
}

bool controller::start_game() {
    stage_->hide_internal();
    loading_manager& loading = loading_manager::getInstance();
    loading.hide_circle();
    loading.hide_curtain(true);
    // Asks for the player's own info with no callback; the duel starts right after, without
    // waiting for the answer.
    logic::pvp_hero::pvp_hero_connect_manager::getInstance().user_info_get(logic::user::user_data::getInstance().uid(),
                                                                           logic::Session::getInstance().db_idx());
    as_duel(stage_).start_game_internal();
    return true;
}

// Both conditions must hold: with the hero dead but one object left in the player's list, the duel
// goes on.
bool controller::is_failed() const {
    const obj::hero::hero* const hero = stage_->hero();
    return (!hero || hero->is_dead()) && !stage_->my_game_obj_list()->is_exist();
}

void controller::onAllMonsterLoaded() {
    // Monsters can finish loading in the middle of a fight as well, and that must not send the
    // duel back to the intro.
    if (!stage_->brain()->is_battle_mode())
        stage_->state_machine()->change_state(&engine::instance<pvp_hero::state::intro::state_intro_appear>());
}

void controller::set_visible_ui(bool in_visible) {
    // stage_ is tested first because as_duel dereferences it.
    if (stage_ && as_duel(stage_).ui_scene()) as_duel(stage_).ui_scene()->set_visible_ui(in_visible);
}

void controller::onPlayBgm() {
    using namespace sound_enum;
    // Battle mode includes the walk up to the opponent, so a call made then already picks the boss
    // music.
    if (stage_->brain()->is_battle_mode())
        sound_manager::getInstance().play_bgm(BGM_INGAME_BOSS_PHASE3, BGM_VOLUMN_INGAME_BOSS_PHASE3);
    else
        sound_manager::getInstance().play_bgm(BGM_CAVE, BGM_VOLUMN_INGAME);
}

void controller::show_pause_popup() {
    // Besides the two answers, the popup is told whether the duel is already decided and whether
    // it is a free match, the same two facts that enter_worldmap weighs.
    popup_manager::getInstance().show(popup_enums::POPUP_PVP_HERO_PAUSE, {{this, &controller::onSelectResume},
                                                                          {this, &controller::onSelectExit},
                                                                          stage_->brain()->is_result_mode(),
                                                                          as_duel(stage_).game_data()->is_free_match});
}

void controller::onSelectResume() {
    is_pause(false);
    // Resuming in mid-duel only lifts the pause. After a result there is nothing to go back to, so
    // it means another duel, which starts only once enable calls back.
    if (stage_->brain()->is_result_mode())
        logic::pvp_hero::pvp_hero_connect_manager::getInstance().enable(
            {this, [this] { as_duel(stage_).start_game_internal(); }});
}

bool controller::enter_worldmap() {
    // Leaving a counted duel in any state outside the result ones, even the intro, is a loss;
    // after a result it is not counted again. The check runs before the shared exit because the
    // end of the visit drops the free match flag.
    if (!stage_->brain()->is_result_mode() && !as_duel(stage_).game_data()->is_free_match) duel().set_lose();
    return controller_abstract::enter_worldmap();
}

std::string controller::loading_img_path() const { return img_path(logic::pvp_hero::pvp_hero_enum::loading_img_path); }

} // namespace packbound::stages::pvp_hero
