/*
 * Names the events by which parts of the game reach each other, and fixes in each template
 * argument what the listeners receive. A sender passes the constant and its payload to
 * dispatch_event(), and a listener registers with the same constant on the same dispatcher. An
 * event<> carries nothing, so its listeners look up the state they need. Payload structs come by
 * const reference. game_events holds the game-wide names, EventIDManager a few more, some of which
 * are sent by the table readers on themselves.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "game/logic/game/game_event_data.h"

/// The events that travel through game_manager, named through game_enum (game_enum.h). Many objects also send
/// EVENT_REFRESH and EVENT_COMPLETE_LOAD themselves.
namespace packbound {

struct game_events {
    // Application, device and outside services.
    static constexpr engine::event<> EVENT_ACTIVATE_MAIN{"activate_main"};
    // Separate from EVENT_DEACTIVATE below, in constant and in string: a listener for one does not
    // hear the other.
    static constexpr engine::event<> EVENT_DEACTIVATE_MAIN{"deactivate_main"};
    static constexpr engine::event<> EVENT_DEACTIVATE{"event_deactivate"};
    // A request only: game_etc_manager::exit_game() sends it and does nothing else, so leaving is
    // up to the listener.
    static constexpr engine::event<> EVENT_EXIT_GAME{"event_exit_game"};
    static constexpr engine::event<> EVENT_TOUCH_BACK_BTN{"event_touch_back_btn"};
    static constexpr engine::event<> EVENT_SKIP{"event_skip"};
    // Carries the address to open. game_manager::show_webpage() refuses an empty one before
    // sending; a direct dispatch skips that check.
    static constexpr engine::event<const std::string&> EVENT_SHOW_WEBPAGE{"event_show_webpage"};
    static constexpr engine::event<int> EVENT_VIBRATE{"event_vibrate"};
    // The reference may point to a temporary of the sender, so a listener that needs the title,
    // message or seconds after it returns must copy them.
    static constexpr engine::event<const phone_noti_request&> EVENT_PHONE_NOTI{"event_phone_noti"};
    static constexpr engine::event<> EVENT_PHONE_NOTI_CANCEL{"event_phone_noti_cancel"};
    static constexpr engine::event<const show_ads_request&> EVENT_SHOW_ADS{"event_show_ads"};
    static constexpr engine::event<> EVENT_REFRESH_AD_COOLTIME{"event_refresh_ad_cooltime"};
    static constexpr engine::event<int> EVENT_RUBY_FREE_SHOW{"event_ruby_free_show"};
    static constexpr engine::event<> EVENT_IGAWORKS_INIT_ETC{"event_igaworks_init_etc"};
    // log_data is only forward-declared in game_event_data.h; a listener that reads it must
    // include the full definition.
    static constexpr engine::event<const log_data&> EVENT_TRACK_EVENT{"event_track_event"};
    // The path comes before the title. Both are strings, so a swapped pair compiles unnoticed.
    static constexpr engine::event<const page_view&> EVENT_TRACK_PAGE_VIEW{"event_track_page_view"};

    // Login road, loading and the cloud copy.
    static constexpr engine::event<> EVENT_UPDATE_DATA{"event_update_data"};
    // Sent by game_manager::retry_tables() after the load state went back to the start, so a
    // load_data() call that follows reads the tables again from the first.
    static constexpr engine::event<> EVENT_UPDATE_DATA_ALL{"event_update_data_all"};
    static constexpr engine::event<> EVENT_COMPLETE_UPDATE_DATA{"event_complete_update_data"};
    static constexpr engine::event<int> EVENT_SET_LOADING_LEVEL{"event_set_loading_level"};
    static constexpr engine::event<> EVENT_NETWORK_STATUS_CHECK{"event_network_status_check"};
    static constexpr engine::event<int> EVENT_NETWORK_STATUS_RESULT{"event_network_status_result"};
    static constexpr engine::event<bool> EVENT_SERVER_STATUS_RESULT{"event_server_status_result"};
    static constexpr engine::event<> EVENT_ANE_INIT{"event_ane_init"};
    static constexpr engine::event<> EVENT_ANE_INIT_COMPLETE{"event_ane_init_complete"};
    // Sent when the last table is in, and again when load_data() is called with the tables already
    // loaded. Listeners must bear repeats and not take it for a fresh read.
    static constexpr engine::event<> EVENT_DATA_LOAD_COMPLETE{"event_data_load_complete"};
    // Follows the first read of the local save; later load_saved_data() calls in the completed
    // state repeat it without reading anything.
    static constexpr engine::event<> EVENT_SAVED_DATA_LOAD_COMPLETE{"event_saved_data_load_complete"};
    // When the images are ready already, this is sent before atlas_loading() returns, so a
    // listener has to be registered before that call.
    static constexpr engine::event<> EVENT_ATLAS_LOAD_COMPLETE{"event_atlas_load_complete"};
    static constexpr engine::event<> EVENT_PLATFORM_LOGIN{"event_platform_login"};
    static constexpr engine::event<> EVENT_PLATFORM_LOGIN_COMPLETE{"event_platform_login_complete"};
    static constexpr engine::event<> EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN{"event_next_state_after_platform_login"};
    // The first step of re_login(): listeners are told before the popups are hidden and before the
    // change to the login stage is asked for.
    static constexpr engine::event<> EVENT_RE_LOGIN{"event_re_login"};
    // The string lacks the event_ prefix of its neighbours, so strings cannot be derived from
    // constant names by a fixed rule.
    static constexpr engine::event<> EVENT_PLATFORM_LOGOUT{"platform_logout"};
    static constexpr engine::event<const std::string&> EVENT_SAVE_DATA{"event_save_data"};
    static constexpr engine::event<> EVENT_LOAD_DATA{"event_load_data"};
    static constexpr engine::event<> EVENT_LOAD_DATA_COMPLETE{"event_load_data_complete"};
    static constexpr engine::event<int> EVENT_SAVE_VERSION{"event_save_version"};
    static constexpr engine::event<> EVENT_LOAD_VERSION{"event_load_version"};
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};
    // Where an object sends this itself, the listener must register on that object; one registered
    // on game_manager does not hear it.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    // Music.
    static constexpr engine::event<> EVENT_PLAY_BGM{"event_play_bgm"};
    static constexpr engine::event<> EVENT_PLAY_OUTGAME_BGM{"event_play_outgame_bgm"};
    static constexpr engine::event<> EVENT_STOP_OUTGAME_BGM{"event_stop_outgame_bgm"};

    // Battle flow.
    static constexpr engine::event<> EVENT_ENTER_GAME{"event_enter_game"};
    static constexpr engine::event<> EVENT_DUNGEON_START{"event_dungeon_start"};
    static constexpr engine::event<> EVENT_START{"event_start"};
    static constexpr engine::event<> EVENT_START_CONSECUTIVELY{"event_start_consecutively"};
    static constexpr engine::event<> EVENT_NEXT_STAGE{"event_next_stage"};
    static constexpr engine::event<> EVENT_RETRY_STAGE{"event_retry_stage"};
    static constexpr engine::event<> EVENT_BATTLE_START{"event_battle_start"};
    static constexpr engine::event<> EVENT_PAUSE{"event_pause"};
    // dispatch_resume() sends this only while neither pause popup shows. Dispatching it directly
    // skips that check and could start the battle behind an open popup.
    static constexpr engine::event<> EVENT_RESUME{"event_resume"};
    static constexpr engine::event<> EVENT_REFRESH_SPEED{"event_refresh_speed"};
    static constexpr engine::event<> EVENT_REFRESH_CONTROL_TYPE{"event_refresh_control_type"};
    static constexpr engine::event<> EVENT_MOVE_BRIDGE_END{"event_move_bridge_end"};
    static constexpr engine::event<> EVENT_REBIRTH_BG_LOAD{"event_rebirth_bg_load"};
    static constexpr engine::event<> EVENT_REBIRTH_BG_LOADED{"event_rebirth_bg_loaded"};
    static constexpr engine::event<> EVENT_INGAME_TOUCH_RESET{"event_ingame_touch_reset"};
    static constexpr engine::event<> EVENT_HIDE_OBJ_TOUCH{"event_hide_obj_touch"};
    // unit_id names a fighter on the field. It holds two ints like character_id, but it is a type
    // of its own, so the two kinds of numbering cannot be mixed by accident.
    static constexpr engine::event<const unit_id&> EVENT_POTION_USE{"event_potion_use"};
    static constexpr engine::event<> EVENT_RESULT_AUTO_TIMER_STOP{"event_result_auto_timer_stop"};
    static constexpr engine::event<> EVENT_REWARD_TAKE_POPUP_SHOW{"event_reward_take_popup_show"};
    static constexpr engine::event<> EVENT_PET_DETAIL_POPUP_HIDE_AFTER_TAKE{"event_pet_detail_popup_hide_after_take"};
    static constexpr engine::event<const unit_id&> EVENT_LEVEL_UP_EFFECT_SHOW{"event_level_up_effect_show"};
    // The payload has a ratio but no maximum, so a listener can set the gauge but cannot work out
    // hit points from it.
    static constexpr engine::event<const hp_gauge_change&> EVENT_HP_GAUGE_REFRESH{"event_hp_gauge_refresh"};

    // Units, skills and effects in battle.
    static constexpr engine::event<obj::unit::unit*> EVENT_TOUCH_UNIT{"event_touch_unit"};
    // A plain pointer that does not keep the unit alive: use it while handling the event, and do
    // not store it without another way to learn of the unit's end.
    static constexpr engine::event<obj::unit::unit*> EVENT_USE_SKILL{"event_use_skill"};
    static constexpr engine::event<> EVENT_CHECK_USE_SKILL_ALL{"event_check_use_skill_all"};
    static constexpr engine::event<> EVENT_CHECK_USE_SKILL_HERO{"event_check_use_skill_hero"};
    static constexpr engine::event<const pet_skill_time&> EVENT_PET_SKILL_REMAIN_TIME{"event_pet_skill_remain_time"};
    // The place of death travels as plain coordinates, so a listener need not reach for the pet
    // itself.
    static constexpr engine::event<const pet_death&> EVENT_PET_DEAD{"event_pet_dead"};
    static constexpr engine::event<int> EVENT_GAME_OBJ_DEAD{"event_game_obj_dead"};
    static constexpr engine::event<> EVENT_ANI_READY_STATE_ENTER{"event_ani_ready_state_enter"};
    static constexpr engine::event<> EVENT_ANI_READY_STATE_EXIT{"event_ani_ready_state_exit"};
    static constexpr engine::event<> EVENT_CHARACTER_SORT_ALL{"event_character_sort_all"};
    static constexpr engine::event<obj::unit::unit*> EVENT_CHARACTER_SORT_LAST{"event_character_sort_last"};
    // Two bools in the order visible, force: {true, false} asks for the layer without force,
    // {false, true} removes it with force.
    static constexpr engine::event<const dark_layer_request&> EVENT_CHARACTER_DARK_LAYER_VISIBLE{
        "event_character_dark_layer_visible"};
    // The request holds its own strings and position, in the order file name, armature name,
    // position, which is how skill_bg_effect_make() fills it.
    static constexpr engine::event<const skill_bg_effect_request&> EVENT_SKILL_BG_EFFECT_MAKE{
        "event_skill_bg_effect_make"};
    // The three durations follow one another: 0.2, 0.5 and 0.3 keep the colour on screen for 1.0
    // second in all. They share one type, so only their order tells them apart.
    static constexpr engine::event<const skill_bg_flash_request&> EVENT_SKILL_BG_EFFECT_ALPHA_ANI{
        "event_skill_bg_effect_alpha_ani"};
    static constexpr engine::event<const effect_request&> EVENT_MAKE_EFFECT{"event_make_effect"};
    static constexpr engine::event<const effect_string_request&> EVENT_MAKE_EFFECT_STRING{"event_make_effect_string"};
    // Here x and y come first, while effect_string_request starts with the damage and its type; a
    // braced list copied from one to the other puts values in the wrong fields.
    static constexpr engine::event<const buff_string_request&> EVENT_MAKE_BUFF_STRING{"event_make_buff_string"};
    // Position, the two flags and the index are copied in by make_reward(), so handling the drop
    // does not depend on the dead monster still being there.
    static constexpr engine::event<const reward_drop_request&> EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD{
        "event_make_reward_after_monster_dead"};
    static constexpr engine::event<int> EVENT_BUBBLE_SHOW{"event_bubble_show"};

    // Revival and tombs.
    static constexpr engine::event<> EVENT_REVIVAL{"event_revival"};
    static constexpr engine::event<double> EVENT_REVIVAL_HERO{"event_revival_hero"};
    static constexpr engine::event<> EVENT_REVIVAL_ANI_END{"event_revival_ani_end"};
    // revival_countdown starts with a null unit and a time of 0; a sender that leaves the unit out
    // hands its listeners a null pointer.
    static constexpr engine::event<const revival_countdown&> EVENT_REVIVAL_REMAIN_TIME_UI_SET{
        "event_revival_remain_time_ui_set"};
    static constexpr engine::event<> EVENT_REVIVAL_SCENE_SHOW{"event_revival_scene_show"};
    static constexpr engine::event<> EVENT_REVIVAL_ONE{"event_revival_one"};
    // Type and index say whose tomb it is, and the position follows as two doubles, in the order
    // in which show_tomb() passes them.
    static constexpr engine::event<const tomb_request&> EVENT_TOMB_SHOW{"event_tomb_show"};
    static constexpr engine::event<> EVENT_TOMB_TOUCH_POINT_HIDE{"event_tomb_touch_point_hide"};

    // Out-game screens.
    static constexpr engine::event<> EVENT_TOTURIAL_START{"event_tutorial_start"};
    // The constant and its string are spelled differently, as in the start event above, so a text
    // search for one spelling misses the other.
    static constexpr engine::event<> EVENT_TOTURIAL_END{"event_tutorial_end"};
    // Carries nothing about what changed, so a listener has to read its data anew. Since many
    // objects send it, the dispatcher registered on decides whose refresh is heard.
    static constexpr engine::event<> EVENT_REFRESH{"event_refresh"};
    static constexpr engine::event<> EVENT_HIDE_COMMON_POPUP{"event_hide_common_popup"};
    /// The unit touched on a character screen; the duel's and the detail's hero send none.
    static constexpr engine::event<const std::optional<character_id>&> EVENT_TOUCH_CHARACTER_MANAGE_UNIT{
        "event_touch_character_manage_unit"};
    static constexpr engine::event<int> EVENT_SELECT_SKILL{"event_select_skill"};
    static constexpr engine::event<int> EVENT_SELECT_STAGE_OVERVIEW{"event_select_stage_overview"};
    static constexpr engine::event<> EVENT_CURRENT_LEVEL_REFRESH{"event_current_level_refresh"};
    static constexpr engine::event<> EVENT_STORY_END{"event_story_end"};
    static constexpr engine::event<> EVENT_ALBUM_SHOW{"event_album_show"};
    // obj::reward_data is only forward-declared with the payloads; a listener needs its full
    // definition to read the reward.
    static constexpr engine::event<const obj::reward_data&> EVENT_REWARD_DETAIL_SHOW{"event_reward_detail_show"};
    // Unlike the touch event above, this one cannot say "nobody": a default character_id is {0,
    // 0}, which reads as the hero with index 0.
    static constexpr engine::event<const character_id&> EVENT_CHARACTER_SELECT{"event_character_select"};
    static constexpr engine::event<> EVENT_EQUIPMENT_SELL_ALL_CONFIRM{"event_equipment_sell_all_confirm"};
    static constexpr engine::event<> EVENT_CUBE_SELL_ALL_CONFIRM{"event_cube_sell_all_confirm"};
    static constexpr engine::event<> EVENT_CARD_SHOP_SELECT_REFRESH{"event_card_shop_select_refresh"};
    static constexpr engine::event<> EVENT_CARD_SHOP_COOLTIME_REFRESH{"event_card_shop_cooltime_refresh"};
    /// With the equipment type whose random shop began a rest.
    static constexpr engine::event<int> EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH{"event_equipment_shop_cooltime_refresh"};
    static constexpr engine::event<> EVENT_CARD_SHOP_CARD_ANI_RESET{"event_card_shop_card_ani_reset"};
    // Not to be confused with EVENT_REFRESH, whose string is "event_refresh": the doubled word is
    // part of this name.
    static constexpr engine::event<> EVENT_EVENT_REFRESH{"event_event_refresh"};
    static constexpr engine::event<> EVENT_DARK_IMG_TOUCH{"event_dark_img_touch"};
    static constexpr engine::event<> EVENT_PVP_HERO_ENTER_CHECK{"event_pvp_hero_enter_check"};
    static constexpr engine::event<const slot_touch&> EVENT_SLOT_TOUCH{"event_slot_touch"};

    // Reserved names, which nothing sends or hears.
    static constexpr engine::event<> EVENT_DEAD{"event_dead"};
    static constexpr engine::event<> EVENT_HIDE_CHANCE_POPUP{"event_hide_chance_popup"};
    static constexpr engine::event<> EVENT_CLEAR_CHANCE_POPUP{"event_clear_chance_popup"};
    static constexpr engine::event<> EVENT_UNLOCK_WORLD{"event_unlock_world"};
    static constexpr engine::event<> EVENT_SELECT_FULL_SET{"event_select_full_set"};
    static constexpr engine::event<> EVENT_REFRESH_USER_MSG{"refresh_user_msg"};
    static constexpr engine::event<> EVENT_VISIBLE_CARD_SHOP_OBJECT{"event_visible_card_shop_object"};
    static constexpr engine::event<> EVENT_COMPLETE_LOGIN{"event_complete_login"};
    static constexpr engine::event<> EVENT_SHOW_LOGIN_BTN{"event_show_login_btn"};
    static constexpr engine::event<> EVENT_REFRESH_WORLDMAP{"event_refresh_worldmap"};
    static constexpr engine::event<> EVENT_HIDE_NEW_ITEM_POPUP{"event_hide_new_item_popup"};
    static constexpr engine::event<> EVENT_SEND_ADDITIONAL_INFO_REQ{"event_send_additional_info_req"};
    static constexpr engine::event<> EVENT_REFRESH_EVENT_BTN{"event_refresh_event_btn"};
    static constexpr engine::event<> EVENT_STAGE_BUY{"event_stage_buy"};
    static constexpr engine::event<> EVENT_STAGE_HELP{"event_stage_help"};
    static constexpr engine::event<> EVENT_HIDE_CARD_SUGGEST_MISSION{"event_hide_card_suggest_mission"};
    static constexpr engine::event<> EVENT_CHASE_OBJ_CAUGHT{"event_chase_obj_caught"};
    static constexpr engine::event<> EVENT_SELECT_READY_STATE{"event_select_ready_state"};

protected:
    // Protected, so the names can be inherited by a class such as an enum holder, while
    // game_events cannot be created by itself.
    game_events() = default;
};

} // namespace packbound

namespace packbound {

/// Six event names of the kernel: the table readers send theirs on themselves, the others go through game_manager.
/// Every member is static.
struct EventIDManager {
    // Deleted, not protected as in game_events: no derived class can call it either.
    EventIDManager() = delete;

    /// Leaves the battle for the world hub.
    static constexpr engine::event<> BACK{"back"};
    // Sent by every table reader on itself.
    /// A table reader's answers: {"data": the document} from a start-up table, nothing (null) from an on-demand one;
    /// an empty object on a failure.
    static constexpr engine::event<const engine::json&> EVENT_LOADED_DATA{"loaded_data"};
    // A failure has its own event, so game_manager registers for both on the reader it waits for.
    // Success moves its queue on; failure leaves the queue standing and opens a popup that leads
    // to a retry.
    static constexpr engine::event<const engine::json&> EVENT_LOAD_DATA_FAIL{"load_data_fail"};
    // Sent by the user record after an amount changed.
    static constexpr engine::event<> REFRESH_RUBY{"refresh_ruby"};
    // Neither this nor REFRESH_RUBY carries the amount; a listener reads the new value from the
    // user record.
    static constexpr engine::event<> REFRESH_GOLD{"refresh_gold"};
    // game_manager::dispatch_debug_msg() sends this only when conf::is_debug() holds, so nothing
    // the game depends on may hang on it.
    static constexpr engine::event<const std::string&> DEBUG_TEXT{"debug_text"};
};

} // namespace packbound
