#pragma once

#include <cstdint>
#include <string>

#include "game/logic/game/game_events.h"

/// The rule constants of play, and through game_events the game-wide event names. Every member is static.
namespace packbound {

struct game_enum : game_events {
    game_enum() = delete;

    static constexpr unsigned NETWORK_STATUS_NOT_CONNECT = 0;
    static constexpr unsigned NETWORK_STATUS_3G = 1;
    static constexpr unsigned NETWORK_STATUS_WIFI = 2;

    static constexpr unsigned PLATFORM_TYPE_IOS = 0;
    static constexpr unsigned PLATFORM_TYPE_ANDROID = 1;

    static constexpr unsigned AD_TYPE_UNITY_ADS = 0;
    static constexpr unsigned AD_TYPE_ADCOLONY = 1;

    static constexpr unsigned REVIVAL_TYPE_ALL = 0;
    static constexpr unsigned REVIVAL_TYPE_HERO = 1;

    static constexpr double RESULT_POPUP_BG_ALPHA = 0.6;

    static constexpr int MAX_WAVE = 3;
    static constexpr int MAX_REVIVAL_COUNT = 2;

    static constexpr unsigned BUFF_TYPE_ATTACK_SPEED = 0;
    static constexpr unsigned BUFF_TYPE_ATTACK = 1;
    static constexpr unsigned BUFF_TYPE_DEFENCE = 2;
    static constexpr unsigned BUFF_TYPE_HP = 3;
    static constexpr unsigned BUFF_TYPE_CRITICAL_RATIO = 4;
    static constexpr unsigned BUFF_TYPE_ATTACK_SPEED_ALL = 5;
    static constexpr unsigned BUFF_TYPE_ATTACK_ALL = 6;
    static constexpr unsigned BUFF_TYPE_DEFENCE_ALL = 7;
    static constexpr unsigned BUFF_TYPE_HP_ALL = 8;
    static constexpr unsigned BUFF_TYPE_CRITICAL_RATIO_ALL = 9;
    static constexpr unsigned BUFF_TYPE_MAX = 10;

    static constexpr unsigned BUFF_ADD_TYPE_PERCENT = 0;
    static constexpr unsigned BUFF_ADD_TYPE_PLUS = 1;

    static constexpr unsigned CONTROL_TYPE_AUTO = 0;
    static constexpr unsigned CONTROL_TYPE_SEMI_AUTO = 1;
    static constexpr unsigned CONTROL_TYPE_MANUAL = 2;

    static constexpr unsigned GAME_SPEED_TYPE_1X = 0;
    static constexpr unsigned GAME_SPEED_TYPE_2X = 1;
    static constexpr unsigned GAME_SPEED_TYPE_3X = 2;
    static constexpr unsigned GAME_SPEED_TYPE_5X = 3;

    // The battle clock's real factors, which are lower than the labels say.
    static constexpr double GAME_SPEED_2X = 1.5;
    static constexpr double GAME_SPEED_3X = 2;
    static constexpr double GAME_SPEED_5X = 3.5;

    /// The first character of a user id that was made on the device, without the server.
    static constexpr const char* UID_OFFLINE_MARK = "t";

    /// Set before an outside screen (the sign-in) takes the foreground, so that the game does not pause for it.
    static bool& DEACTIVATE_NOT_PAUSE();

    // Which field rewards open their detail popup when they are touched.
    static constexpr unsigned TAKE_REWARD_MODE_TYPE_NONE = 0;
    static constexpr unsigned TAKE_REWARD_MODE_TYPE_MIN = 1;
    static constexpr unsigned TAKE_REWARD_MODE_TYPE_ALL = 2;

    static constexpr unsigned GAME_TYPE_NORMAL = 0;
    static constexpr unsigned GAME_TYPE_DUNGEON = 1;
    static constexpr unsigned GAME_TYPE_BOSS_DUNGEON = 2;
    static constexpr unsigned GAME_TYPE_INFINITE_DUNGEON = 3;
    static constexpr unsigned GAME_TYPE_PVP = 4;
    static constexpr unsigned GAME_TYPE_FIRE_MOUNTAIN = 5;
    static constexpr unsigned GAME_TYPE_CUBE_DUNGEON = 6;

    static constexpr int RANGE_TYPE_SHORT = 0;
    static constexpr int RANGE_TYPE_MID = 1;
    static constexpr int RANGE_TYPE_LONG = 2;

    /// The y of the short-range row on the hero's side; 0 until the game manager starts.
    static double& PET_TOP_Y();
    /// The extra depth by which a short-range unit's target search reaches; a variable that nothing writes.
    static inline double RANGE_SHORT_OFFSET = 30;
    static constexpr double GATEWAY_SCENE_POS_OFFSET_BEFORE_RESULT = 713;
    static constexpr double GATEWAY_SCENE_POS_OFFSET_AFTER_RESULT = 1364;
    static constexpr double HERO_CENTER_POS_X = 375;

    static constexpr std::uint32_t TXT_COLOR_GOLD = 0xFFCC00;
    static constexpr std::uint32_t TXT_COLOR_KEY = 0xFFCC00;
    static constexpr std::uint32_t TXT_COLOR_RUBY = 0x00CCCC;

    static constexpr unsigned RUBY_FREE_TYPE_TNK = 0;
    static constexpr unsigned RUBY_FREE_TYPE_IGAWORKS = 1;
    static constexpr unsigned RUBY_FREE_TYPE_NAS = 2;

    static constexpr double RESULT_REWARD_POPUP_AUTO_HIDE_DELAY = 15000; // milliseconds

    static constexpr int LOGIN_STATE_NORMAL = 0;
    static constexpr int LOGIN_STATE_SYNC = 1;
    static constexpr int LOGIN_STATE_LOAD = 2;
    static constexpr int LOGIN_STATE_ENTER = 3;

    /// The extra share of gold in every coin of the paid edition.
    static constexpr double BUFF_GOLD_IN_KORRO_VERSION = 0.1;

    /// The single-unit buff type of a team buff type; any other value stays as it is.
    static constexpr int convert_buff_index_to_individual(int in_index) {
        constexpr int first_team_buff = BUFF_TYPE_ATTACK_SPEED_ALL;
        const bool is_team_buff = in_index >= first_team_buff && in_index < static_cast<int>(BUFF_TYPE_MAX);
        return is_team_buff ? in_index - first_team_buff : in_index;
    }
    /// The y below the screen from which the hero walks in.
    static double hero_btm_pos_y();
    /// The y below the screen at which a revived unit reappears.
    static double revival_pos_y();
    /// Whether the source stands nearer to the enemy than the destination.
    static constexpr bool is_near_range(int in_src, int in_dest) {
        return (in_src == RANGE_TYPE_SHORT && in_dest != RANGE_TYPE_SHORT) ||
               (in_src == RANGE_TYPE_MID && in_dest == RANGE_TYPE_LONG);
    }
    /// How far behind the front row a range class stands.
    static constexpr double get_range(int in_type, double in_offset = 0) {
        return in_offset + (in_type == RANGE_TYPE_MID ? 160 : in_type == RANGE_TYPE_LONG ? 320 : 0);
    }
    /// The y of the row that a unit of this range class runs to.
    static double get_run_dest_y(int in_range);
    /// The campaign's loading picture.
    static std::string loading_img_path();
};

} // namespace packbound
