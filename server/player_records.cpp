#include "server/player_records.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace server {

namespace {

// Another program may hold the file for a moment, such as the sqlite3 shell banning a player.
constexpr int BUSY_WAIT_MS = 5000;
/// Files of version 0 keep a request's reply under its id alone and have no tally of the ranked counter; those of
/// version 1 tally it by 8 bits a level.
constexpr std::int64_t RECORDS_VERSION = 2;

// The tally counts the players at each value of the ranked counter, and at each value with its lowest 4, 8, ... 28
// bits dropped, so that a count above any value adds up at most 15 rows of each of those eight levels.
constexpr int TALLY_BITS = 4;
constexpr int TALLY_LEVELS = 8;
constexpr std::int64_t TALLY_MASK = (1 << TALLY_BITS) - 1;
/// The ranked counter's name, spelt out in the statements that the index on its values serves.
const std::string RANKED(player_records::RANKED_COUNTER);

// The replies kept before they were kept under their handler stay, each answering for any handler, until newer ones
// push them out.
void keep_replies_by_handler(engine::database& in_database) {
    const bool has_old_replies =
        in_database.integer("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'handled_request'",
                            {}) > 0;
    if (has_old_replies) {
        in_database.run("ALTER TABLE handled_request RENAME TO handled_request_by_id");
        in_database.run("DROP INDEX IF EXISTS handled_request_by_uid");
    }
    in_database.run("CREATE TABLE handled_request (seq INTEGER PRIMARY KEY, uid TEXT NOT NULL, handler TEXT NOT NULL, "
                    "request_id TEXT NOT NULL, reply TEXT NOT NULL, UNIQUE (uid, request_id, handler))");
    in_database.run("CREATE INDEX handled_request_by_uid ON handled_request (uid, seq)");
    if (has_old_replies) {
        in_database.run(
            "INSERT INTO handled_request SELECT seq, uid, '', request_id, reply FROM handled_request_by_id");
        in_database.run("DROP TABLE handled_request_by_id");
    }
}

/// The players whose ranked counter has each value, read in the order of the index on it, then each level above
/// added up from the one below: a few rows a value, never a sort of every player's.
void tally_ranked_counter(engine::database& in_database) {
    in_database.run("DELETE FROM ranked_tally");
    in_database.run("INSERT INTO ranked_tally SELECT 0, value, count(*) FROM counter WHERE name = '" + RANKED +
                    "' "
                    "GROUP BY value");
    for (int level = 1; level < TALLY_LEVELS; ++level) {
        in_database.run("INSERT INTO ranked_tally SELECT ?, key >> ?, sum(players) FROM ranked_tally WHERE level = ? "
                        "GROUP BY key >> ?",
                        {level, TALLY_BITS, level - 1, TALLY_BITS});
    }
}

/// Whether the tally agrees with the players' counters: at the lowest level their number, the sum of their values
/// and of the values' squares (taken modulo a prime, so that a million of them cannot overflow); and each level above
/// with the one below. A program that set counters without tallying them, such as an older server on the same file,
/// leaves it disagreeing.
bool is_tally_sound(engine::database& in_database) {
    constexpr std::int64_t PRIME = 1000003;
    const auto counted =
        in_database.run("SELECT count(*), coalesce(sum(value), 0), coalesce(sum((value % ?1) * (value % ?1)), 0) "
                        "FROM counter WHERE name = '" +
                            RANKED + "'",
                        {PRIME});
    const auto tallied =
        in_database.run("SELECT coalesce(sum(players), 0), coalesce(sum(players * key), 0), "
                        "coalesce(sum(players * ((key % ?1) * (key % ?1))), 0) FROM ranked_tally WHERE level = 0",
                        {PRIME});
    if (counted != tallied) {
        return false;
    }
    // Rows that the level below does not add up to, either way.
    const std::int64_t astray = in_database.integer(
        "WITH below AS (SELECT level + 1 AS level, key >> ?1 AS key, sum(players) AS players FROM ranked_tally "
        "WHERE level < ?2 GROUP BY level, key >> ?1) "
        "SELECT (SELECT count(*) FROM below LEFT JOIN ranked_tally AS kept USING (level, key) "
        "WHERE kept.players IS NOT below.players) + "
        "(SELECT count(*) FROM ranked_tally AS kept WHERE level > 0 AND NOT EXISTS (SELECT 1 FROM below "
        "WHERE below.level = kept.level AND below.key = kept.key))",
        {TALLY_BITS, TALLY_LEVELS - 1});
    return astray == 0;
}

} // namespace

player_records::player_records(const std::string& in_path) : database_(in_path, BUSY_WAIT_MS) {
    database_.transaction([this] {
        database_.run("CREATE TABLE IF NOT EXISTS account (uid TEXT PRIMARY KEY, banned INTEGER NOT NULL DEFAULT 0)");
        database_.run("CREATE TABLE IF NOT EXISTS player (db_idx INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE)");
        database_.run("CREATE TABLE IF NOT EXISTS counter (db_idx INTEGER NOT NULL, name TEXT NOT NULL, "
                      "value INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (db_idx, name))");
        database_.run("CREATE TABLE IF NOT EXISTS advert_completion (uid TEXT NOT NULL, unique_str TEXT NOT NULL, "
                      "type INTEGER NOT NULL, PRIMARY KEY (uid, unique_str))");
        // Serves the tally's check and its rebuild; every program that writes the file keeps it.
        database_.run("CREATE INDEX IF NOT EXISTS ranked_counter ON counter (value) WHERE name = '" + RANKED + "'");
        const std::int64_t version = database_.integer("PRAGMA user_version", {});
        if (version < 1) {
            keep_replies_by_handler(database_);
        }
        if (version < 2) {
            database_.run("DROP TABLE IF EXISTS ranked_tally");
        }
        database_.run(
            "CREATE TABLE IF NOT EXISTS ranked_tally (level INTEGER NOT NULL, key INTEGER NOT NULL, players INTEGER "
            "NOT NULL, PRIMARY KEY (level, key)) WITHOUT ROWID");
        if (!is_tally_sound(database_)) {
            tally_ranked_counter(database_);
        }
        if (version < RECORDS_VERSION) {
            database_.run("PRAGMA user_version = " + std::to_string(RECORDS_VERSION));
        }
    });
}

player_records::player_records(const std::string& in_path, for_reading) : database_(in_path, BUSY_WAIT_MS) {
    database_.run("PRAGMA query_only = 1");
}

bool player_records::register_account(std::string_view in_uid) {
    return !database_.run("INSERT OR IGNORE INTO account (uid) VALUES (?) RETURNING uid", {in_uid}).empty();
}

bool player_records::has_account(std::string_view in_uid) {
    return database_.integer("SELECT count(*) FROM account WHERE uid = ?", {in_uid}) > 0;
}

std::optional<std::int64_t> player_records::find_player(std::string_view in_uid) {
    const std::int64_t index = database_.integer("SELECT db_idx FROM player WHERE uid = ?", {in_uid});
    return index > 0 ? std::optional(index) : std::nullopt;
}

std::int64_t player_records::add_player(std::string_view in_uid) {
    register_account(in_uid);
    database_.run("INSERT OR IGNORE INTO player (uid) VALUES (?)", {in_uid});
    return find_player(in_uid).value();
}

bool player_records::is_banned(std::string_view in_uid) {
    return database_.integer("SELECT banned FROM account WHERE uid = ?", {in_uid}) != 0;
}

std::optional<std::int64_t> player_records::find_advert(std::string_view in_uid, std::string_view in_unique) {
    const auto rows =
        database_.run("SELECT type FROM advert_completion WHERE uid = ? AND unique_str = ?", {in_uid, in_unique});
    return rows.empty() ? std::nullopt : std::optional(std::atoll(rows[0][0].c_str()));
}

void player_records::record_advert(std::string_view in_uid, std::string_view in_unique, std::int64_t in_type) {
    database_.run("INSERT OR IGNORE INTO advert_completion VALUES (?, ?, ?)", {in_uid, in_unique, in_type});
    database_.run("DELETE FROM advert_completion WHERE uid = ? AND rowid <= (SELECT rowid FROM advert_completion "
                  "WHERE uid = ? ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
                  {in_uid, in_uid, KEPT_ADVERTS});
}

std::optional<std::string> player_records::find_reply(std::string_view in_uid, std::string_view in_handler,
                                                      std::string_view in_request_id) {
    const auto rows = database_.run("SELECT reply FROM handled_request WHERE uid = ? AND request_id = ? AND handler IN "
                                    "(?, '') ORDER BY handler DESC LIMIT 1",
                                    {in_uid, in_request_id, in_handler});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void player_records::keep_reply(std::string_view in_uid, std::string_view in_handler, std::string_view in_request_id,
                                std::string_view in_reply) {
    database_.run("INSERT INTO handled_request (uid, handler, request_id, reply) VALUES (?, ?, ?, ?)",
                  {in_uid, in_handler, in_request_id, in_reply});
    database_.run("DELETE FROM handled_request WHERE uid = ? AND seq <= (SELECT seq FROM handled_request WHERE uid = ? "
                  "ORDER BY seq DESC LIMIT 1 OFFSET ?)",
                  {in_uid, in_uid, KEPT_REPLIES});
}

std::optional<counter> player_records::get_counter(std::int64_t in_player, std::string_view in_name) {
    const auto rows =
        database_.run("SELECT value, since FROM counter WHERE db_idx = ? AND name = ?", {in_player, in_name});
    if (rows.empty()) {
        return std::nullopt;
    }
    return counter{std::atoll(rows[0][0].c_str()), std::atoll(rows[0][1].c_str())};
}

void player_records::set_counter(std::int64_t in_player, std::string_view in_name, counter in_counter) {
    if (in_name == RANKED_COUNTER) {
        const auto kept = get_counter(in_player, in_name);
        if (!kept || kept->value != in_counter.value) {
            if (kept) {
                tally(kept->value, -1);
            }
            tally(in_counter.value, 1);
        }
    }
    database_.run("INSERT OR REPLACE INTO counter VALUES (?, ?, ?, ?)",
                  {in_player, in_name, in_counter.value, in_counter.since});
}

void player_records::tally(std::int64_t in_value, std::int64_t in_change) {
    for (int level = 0; level < TALLY_LEVELS; ++level) {
        const std::int64_t key = in_value >> (TALLY_BITS * level);
        const std::int64_t players =
            database_.integer("INSERT INTO ranked_tally VALUES (?, ?, ?) ON CONFLICT (level, key) DO UPDATE SET "
                              "players = players + excluded.players RETURNING players",
                              {level, key, in_change});
        // A value that nobody holds any more leaves no row behind.
        if (players <= 0) {
            database_.run("DELETE FROM ranked_tally WHERE level = ? AND key = ?", {level, key});
        }
    }
}

std::int64_t player_records::count_players_above(std::int64_t in_value) {
    if (in_value < 0) {
        return database_.integer("SELECT coalesce(sum(players), 0) FROM ranked_tally WHERE level = 0", {});
    }
    // Those at the value's next one or above: at the lowest level the rest of its block of 16, at each level above
    // the blocks after its own within the block that holds it, and at the top every block after its own.
    const std::int64_t lowest = in_value + 1;
    std::int64_t players = 0;
    for (int level = 0; level < TALLY_LEVELS; ++level) {
        const std::int64_t key = lowest >> (TALLY_BITS * level);
        const std::int64_t first = level == 0 ? key : key + 1;
        const std::int64_t last = level == TALLY_LEVELS - 1 ? INT64_MAX : key | TALLY_MASK;
        if (first <= last) {
            players += database_.integer(
                "SELECT coalesce(sum(players), 0) FROM ranked_tally WHERE level = ? AND key BETWEEN ? AND ?",
                {level, first, last});
        }
    }
    return players;
}

} // namespace server
