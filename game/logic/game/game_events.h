#pragma once

#include <optional>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "game/logic/game/game_event_data.h"

/// The events that travel through game_manager. Many objects also send EVENT_REFRESH and EVENT_COMPLETE_LOAD
/// themselves.
namespace packbound::game_enum {

// Application, device and outside services.
inline constexpr engine::event<> EVENT_ACTIVATE_MAIN{"activate_main"};
inline constexpr engine::event<> EVENT_DEACTIVATE_MAIN{"deactivate_main"};
inline constexpr engine::event<> EVENT_DEACTIVATE{"event_deactivate"};
inline constexpr engine::event<> EVENT_EXIT_GAME{"event_exit_game"};
inline constexpr engine::event<> EVENT_TOUCH_BACK_BTN{"event_touch_back_btn"};
inline constexpr engine::event<> EVENT_SKIP{"event_skip"};
inline constexpr engine::event<const std::string&> EVENT_SHOW_WEBPAGE{"event_show_webpage"};
inline constexpr engine::event<int> EVENT_VIBRATE{"event_vibrate"};
inline constexpr engine::event<const phone_noti_request&> EVENT_PHONE_NOTI{"event_phone_noti"};
inline constexpr engine::event<> EVENT_PHONE_NOTI_CANCEL{"event_phone_noti_cancel"};
inline constexpr engine::event<const show_ads_request&> EVENT_SHOW_ADS{"event_show_ads"};
inline constexpr engine::event<> EVENT_REFRESH_AD_COOLTIME{"event_refresh_ad_cooltime"};
inline constexpr engine::event<int> EVENT_RUBY_FREE_SHOW{"event_ruby_free_show"};
inline constexpr engine::event<> EVENT_IGAWORKS_INIT_ETC{"event_igaworks_init_etc"};
inline constexpr engine::event<const log_data&> EVENT_TRACK_EVENT{"event_track_event"};
inline constexpr engine::event<const page_view&> EVENT_TRACK_PAGE_VIEW{"event_track_page_view"};

// Login road, loading and the cloud copy.
inline constexpr engine::event<> EVENT_UPDATE_DATA{"event_update_data"};
inline constexpr engine::event<> EVENT_UPDATE_DATA_ALL{"event_update_data_all"};
inline constexpr engine::event<> EVENT_COMPLETE_UPDATE_DATA{"event_complete_update_data"};
inline constexpr engine::event<int> EVENT_SET_LOADING_LEVEL{"event_set_loading_level"};
inline constexpr engine::event<> EVENT_NETWORK_STATUS_CHECK{"event_network_status_check"};
inline constexpr engine::event<int> EVENT_NETWORK_STATUS_RESULT{"event_network_status_result"};
inline constexpr engine::event<bool> EVENT_SERVER_STATUS_RESULT{"event_server_status_result"};
inline constexpr engine::event<> EVENT_ANE_INIT{"event_ane_init"};
inline constexpr engine::event<> EVENT_ANE_INIT_COMPLETE{"event_ane_init_complete"};
inline constexpr engine::event<> EVENT_DATA_LOAD_COMPLETE{"event_data_load_complete"};
inline constexpr engine::event<> EVENT_SAVED_DATA_LOAD_COMPLETE{"event_saved_data_load_complete"};
inline constexpr engine::event<> EVENT_ATLAS_LOAD_COMPLETE{"event_atlas_load_complete"};
inline constexpr engine::event<> EVENT_PLATFORM_LOGIN{"event_platform_login"};
inline constexpr engine::event<> EVENT_PLATFORM_LOGIN_COMPLETE{"event_platform_login_complete"};
inline constexpr engine::event<> EVENT_NEXT_STATE_AFTER_PLATFORM_LOGIN{"event_next_state_after_platform_login"};
inline constexpr engine::event<> EVENT_RE_LOGIN{"event_re_login"};
inline constexpr engine::event<> EVENT_PLATFORM_LOGOUT{"platform_logout"};
inline constexpr engine::event<const std::string&> EVENT_SAVE_DATA{"event_save_data"};
inline constexpr engine::event<> EVENT_LOAD_DATA{"event_load_data"};
inline constexpr engine::event<> EVENT_LOAD_DATA_COMPLETE{"event_load_data_complete"};
inline constexpr engine::event<int> EVENT_SAVE_VERSION{"event_save_version"};
inline constexpr engine::event<> EVENT_LOAD_VERSION{"event_load_version"};
inline constexpr engine::event<> EVENT_LOADED{"event_loaded"};
inline constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

// Music.
inline constexpr engine::event<> EVENT_PLAY_BGM{"event_play_bgm"};
inline constexpr engine::event<> EVENT_PLAY_OUTGAME_BGM{"event_play_outgame_bgm"};
inline constexpr engine::event<> EVENT_STOP_OUTGAME_BGM{"event_stop_outgame_bgm"};

// Battle flow.
inline constexpr engine::event<> EVENT_ENTER_GAME{"event_enter_game"};
inline constexpr engine::event<> EVENT_DUNGEON_START{"event_dungeon_start"};
inline constexpr engine::event<> EVENT_START{"event_start"};
inline constexpr engine::event<> EVENT_START_CONSECUTIVELY{"event_start_consecutively"};
inline constexpr engine::event<> EVENT_NEXT_STAGE{"event_next_stage"};
inline constexpr engine::event<> EVENT_RETRY_STAGE{"event_retry_stage"};
inline constexpr engine::event<> EVENT_BATTLE_START{"event_battle_start"};
inline constexpr engine::event<> EVENT_PAUSE{"event_pause"};
inline constexpr engine::event<> EVENT_RESUME{"event_resume"};
inline constexpr engine::event<> EVENT_REFRESH_SPEED{"event_refresh_speed"};
inline constexpr engine::event<> EVENT_REFRESH_CONTROL_TYPE{"event_refresh_control_type"};
inline constexpr engine::event<> EVENT_MOVE_BRIDGE_END{"event_move_bridge_end"};
inline constexpr engine::event<> EVENT_REBIRTH_BG_LOAD{"event_rebirth_bg_load"};
inline constexpr engine::event<> EVENT_REBIRTH_BG_LOADED{"event_rebirth_bg_loaded"};
inline constexpr engine::event<> EVENT_INGAME_TOUCH_RESET{"event_ingame_touch_reset"};
inline constexpr engine::event<> EVENT_HIDE_OBJ_TOUCH{"event_hide_obj_touch"};
inline constexpr engine::event<const unit_id&> EVENT_POTION_USE{"event_potion_use"};
inline constexpr engine::event<> EVENT_RESULT_AUTO_TIMER_STOP{"event_result_auto_timer_stop"};
inline constexpr engine::event<> EVENT_REWARD_TAKE_POPUP_SHOW{"event_reward_take_popup_show"};
inline constexpr engine::event<> EVENT_PET_DETAIL_POPUP_HIDE_AFTER_TAKE{"event_pet_detail_popup_hide_after_take"};
inline constexpr engine::event<const unit_id&> EVENT_LEVEL_UP_EFFECT_SHOW{"event_level_up_effect_show"};
inline constexpr engine::event<const hp_gauge_change&> EVENT_HP_GAUGE_REFRESH{"event_hp_gauge_refresh"};

// Units, skills and effects in battle.
inline constexpr engine::event<obj::unit*> EVENT_TOUCH_UNIT{"event_touch_unit"};
inline constexpr engine::event<obj::unit*> EVENT_USE_SKILL{"event_use_skill"};
inline constexpr engine::event<> EVENT_CHECK_USE_SKILL_ALL{"event_check_use_skill_all"};
inline constexpr engine::event<> EVENT_CHECK_USE_SKILL_HERO{"event_check_use_skill_hero"};
inline constexpr engine::event<const pet_skill_time&> EVENT_PET_SKILL_REMAIN_TIME{"event_pet_skill_remain_time"};
inline constexpr engine::event<const pet_death&> EVENT_PET_DEAD{"event_pet_dead"};
inline constexpr engine::event<int> EVENT_GAME_OBJ_DEAD{"event_game_obj_dead"};
inline constexpr engine::event<> EVENT_ANI_READY_STATE_ENTER{"event_ani_ready_state_enter"};
inline constexpr engine::event<> EVENT_ANI_READY_STATE_EXIT{"event_ani_ready_state_exit"};
inline constexpr engine::event<> EVENT_CHARACTER_SORT_ALL{"event_character_sort_all"};
inline constexpr engine::event<obj::unit*> EVENT_CHARACTER_SORT_LAST{"event_character_sort_last"};
inline constexpr engine::event<const dark_layer_request&> EVENT_CHARACTER_DARK_LAYER_VISIBLE{
    "event_character_dark_layer_visible"};
inline constexpr engine::event<const skill_bg_effect_request&> EVENT_SKILL_BG_EFFECT_MAKE{"event_skill_bg_effect_make"};
inline constexpr engine::event<const skill_bg_flash_request&> EVENT_SKILL_BG_EFFECT_ALPHA_ANI{
    "event_skill_bg_effect_alpha_ani"};
inline constexpr engine::event<const effect_request&> EVENT_MAKE_EFFECT{"event_make_effect"};
inline constexpr engine::event<const effect_string_request&> EVENT_MAKE_EFFECT_STRING{"event_make_effect_string"};
inline constexpr engine::event<const buff_string_request&> EVENT_MAKE_BUFF_STRING{"event_make_buff_string"};
inline constexpr engine::event<const reward_drop_request&> EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD{
    "event_make_reward_after_monster_dead"};
inline constexpr engine::event<int> EVENT_BUBBLE_SHOW{"event_bubble_show"};

// Revival and tombs.
inline constexpr engine::event<> EVENT_REVIVAL{"event_revival"};
inline constexpr engine::event<double> EVENT_REVIVAL_HERO{"event_revival_hero"};
inline constexpr engine::event<> EVENT_REVIVAL_ANI_END{"event_revival_ani_end"};
inline constexpr engine::event<const revival_countdown&> EVENT_REVIVAL_REMAIN_TIME_UI_SET{
    "event_revival_remain_time_ui_set"};
inline constexpr engine::event<> EVENT_REVIVAL_SCENE_SHOW{"event_revival_scene_show"};
inline constexpr engine::event<> EVENT_REVIVAL_ONE{"event_revival_one"};
inline constexpr engine::event<const tomb_request&> EVENT_TOMB_SHOW{"event_tomb_show"};
inline constexpr engine::event<> EVENT_TOMB_TOUCH_POINT_HIDE{"event_tomb_touch_point_hide"};

// Out-game screens.
inline constexpr engine::event<> EVENT_TOTURIAL_START{"event_tutorial_start"};
inline constexpr engine::event<> EVENT_TOTURIAL_END{"event_tutorial_end"};
inline constexpr engine::event<> EVENT_REFRESH{"event_refresh"};
inline constexpr engine::event<> EVENT_HIDE_COMMON_POPUP{"event_hide_common_popup"};
/// The unit touched on a character screen; the duel's and the detail's hero send none.
inline constexpr engine::event<const std::optional<character_id>&> EVENT_TOUCH_CHARACTER_MANAGE_UNIT{
    "event_touch_character_manage_unit"};
inline constexpr engine::event<int> EVENT_SELECT_SKILL{"event_select_skill"};
inline constexpr engine::event<int> EVENT_SELECT_STAGE_OVERVIEW{"event_select_stage_overview"};
inline constexpr engine::event<> EVENT_CURRENT_LEVEL_REFRESH{"event_current_level_refresh"};
inline constexpr engine::event<> EVENT_STORY_END{"event_story_end"};
inline constexpr engine::event<> EVENT_ALBUM_SHOW{"event_album_show"};
inline constexpr engine::event<const obj::reward_data&> EVENT_REWARD_DETAIL_SHOW{"event_reward_detail_show"};
inline constexpr engine::event<const character_id&> EVENT_CHARACTER_SELECT{"event_character_select"};
inline constexpr engine::event<> EVENT_EQUIPMENT_SELL_ALL_CONFIRM{"event_equipment_sell_all_confirm"};
inline constexpr engine::event<> EVENT_CUBE_SELL_ALL_CONFIRM{"event_cube_sell_all_confirm"};
inline constexpr engine::event<> EVENT_CARD_SHOP_SELECT_REFRESH{"event_card_shop_select_refresh"};
inline constexpr engine::event<> EVENT_CARD_SHOP_COOLTIME_REFRESH{"event_card_shop_cooltime_refresh"};
/// With the equipment type whose random shop began a rest.
inline constexpr engine::event<int> EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH{"event_equipment_shop_cooltime_refresh"};
inline constexpr engine::event<> EVENT_CARD_SHOP_CARD_ANI_RESET{"event_card_shop_card_ani_reset"};
inline constexpr engine::event<> EVENT_EVENT_REFRESH{"event_event_refresh"};
inline constexpr engine::event<> EVENT_DARK_IMG_TOUCH{"event_dark_img_touch"};
inline constexpr engine::event<> EVENT_PVP_HERO_ENTER_CHECK{"event_pvp_hero_enter_check"};
inline constexpr engine::event<const slot_touch&> EVENT_SLOT_TOUCH{"event_slot_touch"};

// Reserved names, which nothing sends or hears.
inline constexpr engine::event<> EVENT_DEAD{"event_dead"};
inline constexpr engine::event<> EVENT_HIDE_CHANCE_POPUP{"event_hide_chance_popup"};
inline constexpr engine::event<> EVENT_CLEAR_CHANCE_POPUP{"event_clear_chance_popup"};
inline constexpr engine::event<> EVENT_UNLOCK_WORLD{"event_unlock_world"};
inline constexpr engine::event<> EVENT_SELECT_FULL_SET{"event_select_full_set"};
inline constexpr engine::event<> EVENT_REFRESH_USER_MSG{"refresh_user_msg"};
inline constexpr engine::event<> EVENT_VISIBLE_CARD_SHOP_OBJECT{"event_visible_card_shop_object"};
inline constexpr engine::event<> EVENT_COMPLETE_LOGIN{"event_complete_login"};
inline constexpr engine::event<> EVENT_SHOW_LOGIN_BTN{"event_show_login_btn"};
inline constexpr engine::event<> EVENT_REFRESH_WORLDMAP{"event_refresh_worldmap"};
inline constexpr engine::event<> EVENT_HIDE_NEW_ITEM_POPUP{"event_hide_new_item_popup"};
inline constexpr engine::event<> EVENT_SEND_ADDITIONAL_INFO_REQ{"event_send_additional_info_req"};
inline constexpr engine::event<> EVENT_REFRESH_EVENT_BTN{"event_refresh_event_btn"};
inline constexpr engine::event<> EVENT_STAGE_BUY{"event_stage_buy"};
inline constexpr engine::event<> EVENT_STAGE_HELP{"event_stage_help"};
inline constexpr engine::event<> EVENT_HIDE_CARD_SUGGEST_MISSION{"event_hide_card_suggest_mission"};
inline constexpr engine::event<> EVENT_CHASE_OBJ_CAUGHT{"event_chase_obj_caught"};
inline constexpr engine::event<> EVENT_SELECT_READY_STATE{"event_select_ready_state"};

} // namespace packbound::game_enum

namespace packbound::EventIDManager {

/// Leaves the battle for the world hub.
inline constexpr engine::event<> BACK{"back"};
// Sent by every table reader on itself.
/// A table reader's answers: {"data": the document} from a start-up table, nothing (null) from an on-demand one;
/// an empty object on a failure.
inline constexpr engine::event<const engine::json&> EVENT_LOADED_DATA{"loaded_data"};
inline constexpr engine::event<const engine::json&> EVENT_LOAD_DATA_FAIL{"load_data_fail"};
// Sent by the user record after an amount changed.
inline constexpr engine::event<> REFRESH_RUBY{"refresh_ruby"};
inline constexpr engine::event<> REFRESH_GOLD{"refresh_gold"};
inline constexpr engine::event<const std::string&> DEBUG_TEXT{"debug_text"};

} // namespace packbound::EventIDManager
