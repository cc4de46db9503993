/*
 * Carries the game's social calls to the web page around it and takes back the player's identity.
 * Requests go out by name through page().call, and their answers do not come back as return
 * values. The one answer used here starts the login: get_my_info asks, onAnsMyInfo checks and
 * stores the uid, then Session sends the login request.
 */
#include "game/platform/concrete_class/platform_fb.h"

#include "engine/device/web_page.h"
#include "game/logic/Session.h"
#include "game/logic/log/log.h"
#include "game/logic/user/user_data.h"

namespace packbound::platform::concrete_class {
namespace {

using engine::json;

engine::device::web_page& page() { return engine::device::web_page::getInstance(); }

// The page gets this filter as text, not as a JSON array. An unknown request type gives the text
// of an empty list.
const char* filter_of(int in_request_type) {
    switch (in_request_type) {
    case platform_fb::REQUEST_TYPE_ALL: return "['all']";
    case platform_fb::REQUEST_TYPE_APP_USER: return "['app_users']";
    case platform_fb::REQUEST_TYPE_APP_NONE_USER: return "['app_non_users']";
    default: return "[]";
    }
}

} // namespace

platform_fb::platform_fb() {
    // The lambda holds a bare this, so it may run only while this object lives. It has to be
    // registered before get_my_info is called, or the answer finds no taker.
    page().add_callback("onAnsMyInfo", {answers_, [this](const json& in_info) { onAnsMyInfo(in_info); }});
    // The page expects these to exist, but the game keeps nothing of what they bring.
    for (const char* name : {"onAnsFriends", "onAnsUser", "onAnsRequest", "onAnsRequests", "onAnsGetRequests",
                             "onAnsGetScore", "onAnsGetLikeOpenGraph"})
        page().add_callback(name, {});
}

// True says only that the question was put, not that an answer came.
bool platform_fb::get_my_info() {
    page().call("get_my_info");
    return true;
}

void platform_fb::onAnsMyInfo(const json& in_info) {
    const std::string uid = in_info["id"].as_string();
    // The picture is not used here, yet an answer without its data object is refused like one
    // without an id: a line is logged, the uid stays unset and no login follows.
    if (uid.empty() || !in_info["picture"]["data"].is_object())
        return logic::log::log::getInstance().print_trace("platform_fb", "malformed answer");
    // Stored before the login request, so that whatever the login reads from user_data already has
    // the uid.
    logic::user::user_data::getInstance().uid(uid);
    logic::Session::getInstance().login_req(uid);
}

// The title travels under the key "name". The last three parameters are accepted but not sent on.
void platform_fb::feed(const std::string& in_pic, const std::string& in_title, const std::string& in_caption,
                       const std::string& in_desc, const std::string& in_receiver, int /*in_type*/,
                       const std::string& /*in_info1*/, const std::string& /*in_info2*/) {
    page().call("feed", json::object({{"pic", in_pic},
                                      {"name", in_title},
                                      {"caption", in_caption},
                                      {"desc", in_desc},
                                      {"receiver", in_receiver}}));
}

bool platform_fb::get_friends() {
    page().call("get_friends");
    return true;
}

bool platform_fb::like() {
    page().call("likeBox", json::object({{"title", "Like"}}));
    return true;
}

void platform_fb::delete_request(const std::string& in_id) { page().call("delete_request", in_id); }

void platform_fb::add_friend(const std::string& in_uid) { page().call("add_friend", in_uid); }

void platform_fb::beat_friend(const std::string& in_uid) { page().call("beat_friend", in_uid); }

void platform_fb::get_user(const std::string& in_uid) { page().call("get_user", in_uid); }

// Here the receivers are named by the caller, while send_requests leaves the choice to a filter.
void platform_fb::send_request(const std::string& in_message, const std::string& in_data, const json& in_receiver) {
    page().call("send_request", json::object({{"message", in_message}, {"data", in_data}, {"receiver", in_receiver}}));
}

void platform_fb::send_requests(const std::string& in_message, const std::string& in_data, int in_request_type) {
    page().call("send_requests",
                json::object({{"message", in_message}, {"data", in_data}, {"filter", filter_of(in_request_type)}}));
}

} // namespace packbound::platform::concrete_class
