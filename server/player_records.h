#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/database.h"

namespace server {

/// A number kept for one player, with the moment (seconds since 1970) from which its period runs.
struct counter {
    std::int64_t value = 0;
    std::int64_t since = 0;
};

/// Everything the server remembers: the uids it has given out, its players, their counters and the adverts they
/// watched.
class player_records {
public:
    /// Opens the file for writing, making or upgrading its tables and checking the ranking's tally.
    explicit player_records(const std::string& in_path);
    /// Opens a file that a writer has made, to read only: any change throws engine::database_error.
    struct for_reading {};
    player_records(const std::string& in_path, for_reading);

    void transaction(const std::function<void()>& in_work) { database_.transaction(in_work); }
    /// One request's changes within a transaction: all of them or none (docs of engine::database::savepoint).
    void savepoint(const std::function<void()>& in_work) { database_.savepoint(in_work); }
    bool is_in_transaction() const { return database_.is_in_transaction(); }
    /// Reads on one view of the file, holding up no writer.
    void snapshot(const std::function<void()>& in_work) { database_.snapshot(in_work); }

    /// Reserves a uid; false when it is taken.
    bool register_account(std::string_view in_uid);
    bool has_account(std::string_view in_uid);
    /// The player's index, once that uid has logged in for the first time.
    std::optional<std::int64_t> find_player(std::string_view in_uid);
    /// The player's index, making the player if need be.
    std::int64_t add_player(std::string_view in_uid);
    bool is_banned(std::string_view in_uid);

    /// The type first noted for a watched advert under its one-time text; nothing when it is new.
    std::optional<std::int64_t> find_advert(std::string_view in_uid, std::string_view in_unique);
    /// Notes a watched advert under its one-time text. Only the newest `KEPT_ADVERTS` of a uid stay: the game sends a
    /// report again only until it is answered, and never has that many waiting.
    void record_advert(std::string_view in_uid, std::string_view in_unique, std::int64_t in_type);
    static constexpr std::int64_t KEPT_ADVERTS = 100;

    /// The reply kept for a request that changed a count, under its handler and the request's own id; nothing when it
    /// is new.
    std::optional<std::string> find_reply(std::string_view in_uid, std::string_view in_handler,
                                          std::string_view in_request_id);
    /// Keeps the reply, so that the same request sent again is answered alike and counted once. Only the newest
    /// `KEPT_REPLIES` of a uid stay: the game sends its reports one at a time, in order, and sends one again only
    /// until it is answered.
    void keep_reply(std::string_view in_uid, std::string_view in_handler, std::string_view in_request_id,
                    std::string_view in_reply);
    static constexpr std::int64_t KEPT_REPLIES = 1000;

    std::optional<counter> get_counter(std::int64_t in_player, std::string_view in_name);
    void set_counter(std::int64_t in_player, std::string_view in_name, counter in_counter);

    /// The counter that players are ranked by. A tally of its values, kept as they are set, answers how many players
    /// stand above one without reading every player's.
    static constexpr std::string_view RANKED_COUNTER = "boss_dungeon_clears";
    /// How many players' ranked counters are above the value.
    std::int64_t count_players_above(std::int64_t in_value);

private:
    void tally(std::int64_t in_value, std::int64_t in_change);

    engine::database database_;
};

} // namespace server
