#include "server/player_records.h"

#include <cstdlib>

namespace server {

namespace {

// Another program may hold the file for a moment, such as the sqlite3 shell banning a player.
constexpr int BUSY_WAIT_MS = 5000;

} // namespace

player_records::player_records(const std::string& in_path) : database_(in_path, BUSY_WAIT_MS) {
    database_.transaction([this] {
        database_.run("CREATE TABLE IF NOT EXISTS account (uid TEXT PRIMARY KEY, banned INTEGER NOT NULL DEFAULT 0)");
        database_.run("CREATE TABLE IF NOT EXISTS player (db_idx INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE)");
        database_.run("CREATE TABLE IF NOT EXISTS counter (db_idx INTEGER NOT NULL, name TEXT NOT NULL, "
                      "value INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (db_idx, name))");
        database_.run("CREATE TABLE IF NOT EXISTS advert_completion (uid TEXT NOT NULL, unique_str TEXT NOT NULL, "
                      "type INTEGER NOT NULL, PRIMARY KEY (uid, unique_str))");
        database_.run("CREATE TABLE IF NOT EXISTS handled_request (seq INTEGER PRIMARY KEY, uid TEXT NOT NULL, "
                      "request_id TEXT NOT NULL, reply TEXT NOT NULL, UNIQUE (uid, request_id))");
        database_.run("CREATE INDEX IF NOT EXISTS handled_request_by_uid ON handled_request (uid, seq)");
    });
}

bool player_records::register_account(std::string_view in_uid) {
    return !database_.run("INSERT OR IGNORE INTO account (uid) VALUES (?) RETURNING uid", {in_uid}).empty();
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

std::optional<std::string> player_records::find_reply(std::string_view in_uid, std::string_view in_request_id) {
    const auto rows =
        database_.run("SELECT reply FROM handled_request WHERE uid = ? AND request_id = ?", {in_uid, in_request_id});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void player_records::keep_reply(std::string_view in_uid, std::string_view in_request_id, std::string_view in_reply) {
    database_.run("INSERT INTO handled_request (uid, request_id, reply) VALUES (?, ?, ?)",
                  {in_uid, in_request_id, in_reply});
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
    database_.run("INSERT OR REPLACE INTO counter VALUES (?, ?, ?, ?)",
                  {in_player, in_name, in_counter.value, in_counter.since});
}

std::int64_t player_records::count_players_above(std::string_view in_name, std::int64_t in_value) {
    return database_.integer("SELECT count(*) FROM counter WHERE name = ? AND value > ?", {in_name, in_value});
}

} // namespace server
