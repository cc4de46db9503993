/*
 * Sends game-service requests to the native side and names the events on which answers come back.
 * The methods return nothing: a caller listens on this object for the constants below, whose texts
 * must equal the native notice codes, because the base class names each event after its code.
 */
#pragma once

#include "game/com/orvel/extension_wrapper.h"

namespace packbound::com::orvel::playgameservice {

/// The game-service extension: sign-in, ranking boards, achievements and cloud files.
class extensionplaygameservice : public extension_wrapper {
public:
    /// "ok|id|name", or another word, "|" and the reason.
    static constexpr status_event LOGIN_ANS{"login_ans"};
    /// Answers every save, also one that failed.
    static constexpr status_event SAVE{"save"};
    /// "file|content".
    static constexpr status_event LOAD{"load"};
    static constexpr status_event ERROR{"error"};

    extensionplaygameservice() : extension_wrapper(engine::device::extensions::GAME_SERVICE) {}

    // The native name is "play_game_service", while the outcome arrives as LOGIN_ANS.
    void login(bool in_is_debug) const { call_native(context_.get(), "play_game_service", in_is_debug); }
    void leaderboard_submit(const std::string& in_id, double in_value) const {
        // An empty id ends here without a native call.
        if (!in_id.empty()) call_native(context_.get(), "leaderboard_submit", in_id, in_value);
    }
    void leaderboard_show() const { call_native(context_.get(), "leaderboard_show"); }
    void achievement_submit(const std::string& in_id) const {
        if (!in_id.empty()) call_native(context_.get(), "achievement_submit", in_id);
    }
    void achievement_show() const { call_native(context_.get(), "achievement_show"); }
    void save(const std::string& in_str_data, const std::string& in_filename) const {
        // Both texts must be filled. An empty one makes no native call, so no SAVE event follows
        // from it and a caller must not wait for one.
        if (!in_str_data.empty() && !in_filename.empty()) call_native(context_.get(), "save", in_str_data, in_filename);
    }
    void load(const std::string& in_filename) const {
        if (!in_filename.empty()) call_native(context_.get(), "load", in_filename);
    }
};

} // namespace packbound::com::orvel::playgameservice
