/*
 * Takes the game from finding a server address, through the version check, to login, and switches
 * it between online and offline play. Each request hands its reply to a handler here, which stores
 * the result and dispatches the event that moves the game on. did_login_ marks a live login;
 * db_idx_ outlasts a disconnection, which lets connect_again resume without a new login request.
 * conf::use_server holds the switch that connect obeys.
 */
#include "game/logic/Session.h"

#include "config/settings.h"
#include "engine/device/web_page.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/log.h"
#include "game/conf.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/GSession.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/platform/platform_mgr.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic {
namespace {

using network::http_connect;
using network::PacketIDManager;
using network::reply;

constexpr std::size_t VERSION_PARTS = 3;
constexpr std::size_t FIRST_ADDRESS_FIELD = 3;
constexpr int REGISTER_ACCEPTED = 1;

user::user_data& player() { return user::user_data::getInstance(); }

/// A part that is no number counts as equal.
bool is_newer(const reply& in_version, const reply& in_than) {
    for (std::size_t part = 0; part < VERSION_PARTS; ++part) {
        const auto theirs = in_version.number(part), ours = in_than.number(part);
        if (theirs && ours && *theirs != *ours) return *theirs > *ours;
    }
    return false;
}

void clear_server_counters() {
    dungeon::dungeon_free_count_info_manager::getInstance().reset();
    dungeon::dungeon_cooltime_manager::getInstance().reset();
}

} // namespace

bool Session::send_server_ip_get_req() {
    // An address already known makes the request needless, so the next step follows at once.
    if (!network::server_info_manager::getInstance().ip().empty())
        dispatch_event(EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
    else
        http_connect::getInstance().send_with_url(conf::server_info_ip() + "server_ip_get_req.php", {},
                                                  {this, &Session::on_server_ip}, true);
    return true;
}

void Session::on_server_ip(const reply& in_reply) {
    auto& addresses = network::server_info_manager::getInstance();
    const bool is_ok = in_reply.text(1) == "ok" && in_reply.integer(2) == 1;
    bool has_address = false;
    if (is_ok) {
        // Done only for an accepted reply; a refusal leaves the earlier list as it was.
        addresses.reset();
        // push_ip stands to the left of the ||, so it runs for every field. The other way round,
        // the first address accepted would keep the rest from being added.
        for (std::size_t field = FIRST_ADDRESS_FIELD; field < in_reply.size(); ++field)
            has_address = addresses.push_ip(in_reply.text(field)) || has_address;
    }
    // A reply without an address leaves the list empty and fails like a refusal.
    if (has_address)
        addresses.set_aside_last_ip();
    else
        conf::use_server(false);
    // Sent on failure too: the game then goes on with the server switched off.
    dispatch_event(EVENT_NEXT_STATE_AFTER_SERVER_IP_GET);
}

void Session::send_current_version_req(bool in_is_android) {
    http_connect::getInstance().send(PacketIDManager::PACKET_CURRENT_VERSION_GET_REQ,
                                     {{"is_android", in_is_android ? 1 : 0}}, {this, &Session::on_current_version},
                                     true);
}

void Session::on_current_version(const reply& in_reply) {
    if (in_reply.size() >= 2) {
        dispatch_event(EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET, in_reply.text(1));
        // In tool mode a reply with a version ends here: the event has passed the text on, and
        // neither the network nor the update flag is touched.
        if (conf::is_tool_mode()) return;
    }
    // The reply parser also splits versions at the dots. A missing or malformed server version
    // does not give three parts and takes the game offline.
    const reply theirs(in_reply.text(1), '.'), ours(conf::CURRENT_VERSION(), '.');
    if (theirs.size() != VERSION_PARTS)
        set_network_disable(true);
    else if (ours.size() == VERSION_PARTS && is_newer(theirs, ours))
        need_minor_update_ = true;
    dispatch_event(EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
}

bool Session::account_register_req() {
    if (player().is_online_uid() || !player().has_account()) return false;
    // The uid goes out without its first character: "a1234" is sent as "1234".
    http_connect::getInstance().send(PacketIDManager::PACKET_ACCOUNT_REGISTER_REQ, {{"uid", player().uid().substr(1)}},
                                     {this, &Session::on_account_register}, true);
    return true;
}

void Session::on_account_register(const reply& in_reply) {
    if (in_reply.size() < 2) return;
    // An acceptance naming no uid would leave the player with an empty one, that neither logs in nor registers again:
    // it is treated as a refusal.
    if (in_reply.integer(1) == REGISTER_ACCEPTED && !in_reply.text(2).empty()) {
        player().uid(in_reply.text(2));
        dispatch_event(EVENT_ACCOUNT_REGISTER_COMPLETE);
    } else {
        // The refused uid is replaced by a new random one and the request is sent again, subject
        // to the checks in account_register_req.
        player().make_random_uid();
        account_register_req();
    }
}

bool Session::initialize() {
    // Needed first, because login_req refuses to send while did_login_ is set.
    reset_connect();
    connect();
    return true;
}

bool Session::connect() {
    if (!conf::use_server()) return false;
    const auto& platforms = platform::platform_mgr::getInstance();
    if (platforms.current_platform()) platforms.current_platform()->init();
    // Only a game without a platform logs in from here; with one, just its init is called.
    if (platforms.current_platform_type() == platform::platform_enum::TYPE_NONE) login_req(player().uid());
    return true;
}

// True means that the request was sent; did_login_ changes only when on_login receives "ok".
bool Session::login_req(const std::string& in_uid) {
    if (did_login_ || in_uid.empty()) return false;
    send_login(PacketIDManager::PACKET_LOGIN_REQ);
    return true;
}

void Session::send_login(const char* in_packet_name) {
    http_connect::getInstance().send(in_packet_name, {{"uid", player().uid()}}, {this, &Session::on_login}, true);
}

void Session::on_login(const reply& in_reply) {
    if (in_reply.text(1) == "ok") {
        db_idx_ = in_reply.integer(2);
        did_login_ = true;
        dispatch_event(EVENT_SERVER_LOGIN_COMPLETE);
    } else if (in_reply.text(2) == "notexist") {
        is_login_first_time_ = true;
        // An unknown uid is sent once more with the first-time packet. Its reply comes back to
        // on_login as well, so both kinds of login finish in the same branch.
        send_login(PacketIDManager::PACKET_LOGIN_FIRST_TIME_REQ);
    } else {
        // Confirming this message leaves the game.
        show_error_popup(lang_text(lang_enum::TXT_LOGIN_FAIL),
                         {&game_etc_manager::getInstance(), &game_etc_manager::exit_game});
    }
}

bool Session::set_network_disable(bool in_count) {
    // Must come before did_login_ is cleared. Repeated calls while already offline skip it, so
    // login_offline is called once for each lost login.
    if (did_login_) player().login_offline(in_count);
    conf::use_server(false);
    did_login_ = false;
    clear_server_counters();
    // A cube dungeon run under way keeps its paid-for dungeon, or it could not go on; once its result stands the run
    // is over, and the dungeon is forgotten with the rest.
    cube_dungeon::cube_dungeon_manager& cube = cube_dungeon::cube_dungeon_manager::getInstance();
    const int run_dungeon = cube.dungeon_index;
    cube.reset();
    if (!popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_RESULT)) cube.dungeon_index = run_dungeon;
    http_connect::getInstance().reset();
    if (conf::is_debug()) engine::log("set network disable!!");
    // Sent last, so that listeners already find the server off and the counters cleared.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, false);
    return true;
}

bool Session::connect_again() {
    // A db_idx_ of -1 means that no login has succeeded since the last reset, so there is nothing
    // to resume.
    if (did_login_ || db_idx_ == -1) return false;
    did_login_ = true;
    conf::use_server(true);
    player().reconnect();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, true);
    // Follows the switch back to online, so that the sync runs with the server in use again.
    save_data::save_data_manager::getInstance().sync();
    return true;
}

bool Session::reset_connect() {
    did_login_ = false;
    return true;
}

bool Session::reset() {
    reset_connect();
    // Unlike reset_connect, this forgets the account's index too, so connect_again refuses until a
    // new login.
    db_idx_ = -1;
    is_login_first_time_ = false;
    need_minor_update_ = false;
    return true;
}

bool Session::network_status_check() {
    game_manager& hub = game_manager::getInstance();
    // On mobile this only asks, by event. Elsewhere the checker answers directly, and
    // network_status stores and announces the result at once.
    if (conf::is_mobile())
        hub.dispatch_event(game_enum::EVENT_NETWORK_STATUS_CHECK);
    else
        network_status(hub.is_network_available_using_checker() ? game_enum::NETWORK_STATUS_WIFI
                                                                : game_enum::NETWORK_STATUS_NOT_CONNECT);
    return true;
}

void Session::network_status(int in_status) {
    network_status_ = in_status;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_NETWORK_STATUS_RESULT, in_status);
}

// An empty text falls back to the general retry message.
bool Session::show_error_popup(const std::string& in_text, engine::callback<> in_callback) {
    popup_manager::getInstance().show_common_popup(
        in_text.empty() ? lang_text(lang_enum::TXT_ERROR_RETRY) : in_text,
        common_popup_btn_data{common_popup::BTN_CONFIRM, std::move(in_callback)});
    return true;
}

std::string Session::get_hash_key(const std::string& in_text) const {
    // The salt follows the text, and SHA-1's 20 bytes become 40 hex digits. Changing the salt or
    // the order changes the key of every text.
    return engine::hex_encode(engine::sha1(in_text + settings::HASH_SALT.value()));
}

void Session::close() {
    network::GSession::getInstance().close();
    failToConnect();
}

void Session::on_socket_notice(const std::string& in_text) { [[maybe_unused]] const reply lines(in_text, '\r'); }

// Drops the old address first. On mobile the login starts over through initialize; elsewhere the
// surrounding web page is asked to refresh the app.
void Session::reconnect() {
    current_address.clear();
    current_port = 0;
    if (conf::is_mobile())
        initialize();
    else
        engine::device::web_page::getInstance().call("refresh_app");
}

} // namespace packbound::logic
