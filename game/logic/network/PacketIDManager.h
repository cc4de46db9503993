/*
 * Holds the request names as texts that http_connect can turn into addresses: it puts the name it
 * is given between "/handler/" and ".php". The text therefore has to match the server's handler
 * exactly, while the constant's own name matters only to the code that uses it. A name given to
 * http_connect::post is also saved with its report, so a report still waiting after a text is
 * changed goes to the old handler.
 */
#pragma once

namespace packbound::logic::network {

/// The names of the game server's handlers (docs/protocol.md).
class PacketIDManager {
public:
    // The class is only a scope for constants and no object of it can be made. Being static
    // constexpr, they need no definition in a source file.
    PacketIDManager() = delete;

    // With this name the request goes to "/handler/current_version_get_req.php" on the server. The
    // constants are plain pointers: compare them as std::string_view, as http_connect::waiting
    // does, because == on two pointers compares addresses and not texts.
    static constexpr const char* PACKET_CURRENT_VERSION_GET_REQ = "current_version_get_req";
    static constexpr const char* PACKET_VERSION_INFO_REQ = "version_info_req";
    static constexpr const char* PACKET_VERSION_INFO_IOS_REQ = "version_info_ios_req";
    // Until the session is logged in, http_connect holds back posted reports and lets only its
    // queued requests go. A login therefore has to be sent with send() or send_with_url(); as a
    // report it would wait for itself.
    static constexpr const char* PACKET_LOGIN_REQ = "login_req";
    static constexpr const char* PACKET_LOGIN_FIRST_TIME_REQ = "login_first_time_req";
    static constexpr const char* PACKET_ACCOUNT_REGISTER_REQ = "account_register_req";
    // The text carries a 2 that the constant's name does not show, as get_my_info2_req below does;
    // a search for the handler has to use the text.
    static constexpr const char* PACKET_AD_COMPLETE_REQ = "ad_complete2_req";
    static constexpr const char* PACKET_TNKAD_GET_REQ = "tnkad_get_req";
    static constexpr const char* PACKET_NAS_AD_COMPLETE_REQ = "nas_ad_complete_req";
    static constexpr const char* PACKET_GET_MY_INFO_REQ = "get_my_info2_req";
    static constexpr const char* PACKET_BUY_GOODS_REQ = "buy_goods_req";
    static constexpr const char* PACKET_GOODS_SUB_REQ = "goods_sub_req";
    static constexpr const char* PACKET_MAINTENANCE_GET_REQ = "maintenance_get_req";
    static constexpr const char* PACKET_MAINTENANCE_UPDATE_REQ = "maintenance_update_req";
    static constexpr const char* PACKET_DUNGEON_FREE_REFRESH_REQ = "dungeon_free_refresh_req";
    static constexpr const char* PACKET_DUNGEON_FREE_SUB_REQ = "dungeon_free_sub_req";
    static constexpr const char* PACKET_DUNGEON_COOLTIME_REFRESH_REQ = "dungeon_cooltime_refresh_req";
    static constexpr const char* PACKET_DUNGEON_COOLTIME_SUB_REQ = "dungeon_cooltime_sub_req";
    static constexpr const char* PACKET_EVENT_LIKE_REQ = "event_like_req";
    static constexpr const char* PACKET_EVENT_LOGIN_REQ = "event_login_req";
    static constexpr const char* PACKET_STAGE_FAST_GET_REQ = "stage_fast_get_req";
    static constexpr const char* PACKET_BAN_GET_REQ = "ban_get_req";
    static constexpr const char* PACKET_BOSS_DUNGEON_CLEAR_USER_GET_REQ = "boss_dungeon_clear_user_get_req";
    static constexpr const char* PACKET_BOSS_DUNGEON_CLEAR_SET_REQ = "boss_dungeon_clear_set_req";
    static constexpr const char* PACKET_ROULETTE_ENABLE_REQ = "roulette_enable_req";
    static constexpr const char* PACKET_ROULETTE_GOODS_GET_REQ = "roulette_goods_get_req";
    static constexpr const char* PACKET_ROULETTE_MISSION_GOODS_GET_REQ = "roulette_mission_goods_get_req";
    static constexpr const char* PACKET_ROULETTE_MISSION_GET_REQ = "roulette_mission_get_req";
    static constexpr const char* PACKET_ROULETTE_MISSION_COMPLETE_REQ = "roulette_mission_complete_req";
    static constexpr const char* PACKET_ROULETTE_FREE_REFRESH_REQ = "roulette_free_refresh_req";
    static constexpr const char* PACKET_ROULETTE_SPIN_GET_REQ = "roulette_spin_get_req";
    static constexpr const char* PACKET_ROULETTE_SPIN_REQ = "roulette_spin_req";
    static constexpr const char* PACKET_ROULETTE_LOG_REQ = "roulette_log_req";
    static constexpr const char* PACKET_ROULETTE_MISSION_LOG_REQ = "roulette_mission_log_req";
    static constexpr const char* PACKET_ROULETTE_RECEIVE_REWARD_REQ = "roulette_receive_reward_req";
    static constexpr const char* PACKET_ROULETTE_PERIOD_GET_REQ = "roulette_period_get_req";
    // The day_dungeon texts name handlers of their own: without the prefix, this one would reach
    // the handler of PACKET_DUNGEON_FREE_REFRESH_REQ.
    static constexpr const char* PACKET_DAY_DUNGEON_FREE_REFRESH_REQ = "day_dungeon_free_refresh_req";
    static constexpr const char* PACKET_DAY_DUNGEON_FREE_SUB_REQ = "day_dungeon_free_sub_req";
    static constexpr const char* PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ = "day_dungeon_play_count_add_req";
    static constexpr const char* PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ = "day_dungeon_play_count_reset_req";
    // The text decides which handler is reached: this constant reads
    // day_dungeon_play_count_get_req, and the reset handler belongs to the constant above.
    static constexpr const char* PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ = "day_dungeon_play_count_get_req";
};

} // namespace packbound::logic::network
