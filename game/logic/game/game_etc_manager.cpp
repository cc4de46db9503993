/*
 * Turns requests from units, skills and popups into events on game_manager, and leads the player
 * back to login. The senders keep no state: they pack their arguments into the event's payload and
 * dispatch it, so their true means sent, not handled. check_show_online_connect_popup() opens a
 * prompt through a timer; confirming it runs connect(), which goes on to re_login() or to a
 * warning that opens the prompt again. The two queries at the end judge by the current stage and
 * the current game type.
 */
#include "game/logic/game/game_etc_manager.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {
namespace {

constexpr double ONLINE_PROMPT_DELAY_MS = 1;

game_manager& hub() { return game_manager::getInstance(); }

// Declared ahead because connect() and show_online_prompt() refer to each other. The circle runs
// through popup callbacks, not direct calls, so each round waits for the player.
void show_online_prompt();

// The player asked to connect: with a network the login road starts again, without one the warning leads back.
void connect() {
    logic::Session& session = logic::Session::getInstance();
    if (session.is_network_enable()) {
        game_etc_manager::getInstance().re_login();
        return;
    }
    session.show_error_popup(lang_text(lang_enum::TXT_NETWORK_WARNING),
                             {&game_etc_manager::getInstance(), [] { show_online_prompt(); }});
}

void show_online_prompt() {
    game_etc_manager& manager = game_etc_manager::getInstance();
    popup_manager::getInstance().show_common_confirm_popup(
        lang_text(lang_enum::TXT_CONNECT), lang_text(lang_enum::TXT_OFFLINE_UNABLE), {&manager, [] { connect(); }});
    // Asked for while the popup is open: connect() reads is_network_enable() only once the player
    // confirms, not at this point.
    logic::Session::getInstance().network_status_check();
}

} // namespace

bool game_etc_manager::bubble_show(int in_type) {
    hub().dispatch_event(game_enum::EVENT_BUBBLE_SHOW, in_type);
    return true;
}

bool game_etc_manager::skill_bg_effect_make(const std::string& in_filename, const std::string& in_armature_name,
                                            position in_position) {
    hub().dispatch_event(game_enum::EVENT_SKILL_BG_EFFECT_MAKE, {in_filename, in_armature_name, in_position});
    return true;
}

bool game_etc_manager::skill_bg_effect_alpha_ani(std::uint32_t in_color, double in_appear_duration,
                                                 double in_idle_duration, double in_disappear_duration) {
    hub().dispatch_event(game_enum::EVENT_SKILL_BG_EFFECT_ALPHA_ANI,
                         {in_color, in_appear_duration, in_idle_duration, in_disappear_duration});
    return true;
}

bool game_etc_manager::make_effect(std::uint32_t in_type, double in_x, double in_y, int in_from_unit_type) {
    hub().dispatch_event(game_enum::EVENT_MAKE_EFFECT, {in_type, in_x, in_y, in_from_unit_type});
    return true;
}

bool game_etc_manager::make_effect_string(int in_damage, int in_damage_type, double in_x, double in_y,
                                          int in_dps_buff_type) {
    // The braces fill effect_string_request in the order of its fields. Damage and damage type are
    // both int, so swapping them, here or in the struct, still compiles and sends the wrong
    // values.
    hub().dispatch_event(game_enum::EVENT_MAKE_EFFECT_STRING,
                         {in_damage, in_damage_type, in_x, in_y, in_dps_buff_type});
    return true;
}

bool game_etc_manager::make_buff_string(double in_x, double in_y, int in_value, int in_color, std::uint32_t in_size) {
    hub().dispatch_event(game_enum::EVENT_MAKE_BUFF_STRING, {in_x, in_y, in_value, in_color, in_size});
    return true;
}

bool game_etc_manager::make_reward(double in_x, double in_y, bool in_is_boss, bool in_is_last_monster,
                                   int in_monster_index) {
    hub().dispatch_event(game_enum::EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD,
                         {in_x, in_y, in_is_boss, in_is_last_monster, in_monster_index});
    return true;
}

bool game_etc_manager::show_tomb(int in_unit_type, int in_unit_index, double in_pos_x, double in_pos_y) {
    hub().dispatch_event(game_enum::EVENT_TOMB_SHOW, {in_unit_type, in_unit_index, in_pos_x, in_pos_y});
    return true;
}

bool game_etc_manager::dispatch_show_reward_take_popup() {
    hub().dispatch_event(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW);
    return true;
}

bool game_etc_manager::dispatch_result_auto_timer_stop() {
    hub().dispatch_event(game_enum::EVENT_RESULT_AUTO_TIMER_STOP);
    return true;
}

bool game_etc_manager::dispatch_character_dark_layer_visible(bool in_visible, bool in_force) {
    hub().dispatch_event(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, {in_visible, in_force});
    return true;
}

void game_etc_manager::exit_game() { hub().dispatch_event(game_enum::EVENT_EXIT_GAME); }

bool game_etc_manager::dispatch_resume() {
    const popup_manager& popups = popup_manager::getInstance();
    // Either pause popup blocks the resume, so a caller that closes one must have it hidden before
    // calling, or the battle stays paused.
    if (popups.is_show(popup_enums::POPUP_PAUSE) || popups.is_show(popup_enums::POPUP_PVP_HERO_PAUSE)) return false;
    hub().dispatch_event(game_enum::EVENT_RESUME);
    return true;
}

bool game_etc_manager::check_show_online_connect_popup() {
    // Judged by login, not by network: a player who has a connection but has not logged in gets
    // the prompt too.
    if (logic::Session::getInstance().did_login()) return false;
    // The timer lets this call return true first, so the caller can stop its own work before the
    // prompt opens.
    engine::set_timeout({this, [] { show_online_prompt(); }}, ONLINE_PROMPT_DELAY_MS);
    return true;
}

bool game_etc_manager::sync_manual() {
    const auto sync = [] {
        loading_manager::getInstance().show_circle();
        logic::save_data::save_data_manager::getInstance().sync();
    };
    // The lambda runs only on confirmation, so the true below means that the question was asked,
    // not that anything was saved.
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_SAVE),
                                                           lang_text(lang_enum::TXT_SAVE_CONFIRM1), {this, sync});
    return true;
}

bool game_etc_manager::re_login() {
    hub().dispatch_event(game_enum::EVENT_RE_LOGIN);
    // Must come before the stage change. In this state load_data() and load_saved_data() just send
    // their completion events, so the login stage passes both steps without reading tables or
    // saves again; after the atlas state both would return false.
    hub().set_state_save_data_load_complete();
    popup_manager::getInstance().hide_all();
    stage_manager::getInstance().change_stage(stage_enum::ID_LOGIN);
    return true;
}

bool game_etc_manager::is_play_service_use_enable_stage() const {
    const stage_enum::stage_id id = stage_manager::getInstance().current_stage_id();
    // The range relies on the order of the stage_id enumerators: an id inserted between ID_FIELD
    // and ID_INFINITE_BRIDGE is accepted without a change here. ID_WORLD is tested by itself.
    return (id >= stage_enum::ID_FIELD && id <= stage_enum::ID_INFINITE_BRIDGE) || id == stage_enum::ID_WORLD;
}

bool game_etc_manager::is_speed_5x_enable() const {
    // The permission has two sources: stage data for the normal game, the infinite bridge record
    // for the five dungeon types. A game type added later gets false until it is listed.
    switch (hub().game_type()) {
    case game_enum::GAME_TYPE_NORMAL: return logic::stage_data::stage_data_manager::getInstance().has_speed_5x();
    case game_enum::GAME_TYPE_DUNGEON:
    case game_enum::GAME_TYPE_BOSS_DUNGEON:
    case game_enum::GAME_TYPE_INFINITE_DUNGEON:
    case game_enum::GAME_TYPE_FIRE_MOUNTAIN:
    case game_enum::GAME_TYPE_CUBE_DUNGEON:
        return logic::infinite_bridge::infinite_bridge_info_manager::getInstance().has_speed_5x();
    default: return false;
    }
}

} // namespace packbound
