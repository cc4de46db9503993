#include "server/player_records.h"

#include <climits>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "engine/runtime/database.h"
#include "tests/support/engine_test.h"

namespace {

using server::player_records;

class player_records_test : public engine_test {
protected:
    std::string path() const { return data_dir + "/server.db"; }

    /// How many players' clears are above the value, read from every player's counter.
    std::int64_t counted(std::int64_t in_value) {
        return engine::database(path()).integer("SELECT count(*) FROM counter WHERE name = ? AND value > ?",
                                                {player_records::RANKED_COUNTER, in_value});
    }
};

// The tally agrees with the players' own counters as clears are set, raised and lowered, at the edges of each of its
// levels too.
TEST_F(player_records_test, the_count_above_a_value_agrees_with_every_player) {
    std::mt19937 chance(7);
    const std::vector<std::int64_t> values{
        0,           1,      15,    16,    17,    255,           256,     257,
        4095,        4096,   65535, 65536, 65537, (1 << 24) - 1, 1 << 24, (1 << 28) + 1,
        INT_MAX - 1, INT_MAX};
    {
        player_records records(path());
        for (int round = 0; round < 600; ++round) {
            const std::int64_t player = std::uniform_int_distribution(1, 80)(chance);
            const std::int64_t value =
                round % 3 == 0 ? values[chance() % values.size()] : std::uniform_int_distribution(0, 70000)(chance);
            records.transaction([&] { records.set_counter(player, player_records::RANKED_COUNTER, {value, round}); });
            // Other counters are not ranked.
            records.transaction([&] { records.set_counter(player, "dungeon_free", {value, round}); });
        }
    }
    player_records records(path());
    for (const std::int64_t value : values) {
        for (const std::int64_t near : {value - 1, value, value + 1}) {
            EXPECT_EQ(records.count_players_above(near), counted(near)) << near;
        }
    }
}

// A file from before the tally and before replies were kept under their handler opens with its clears tallied, and a
// reply it kept still answers its request; one whose tally is of an older kind counts its clears again.
TEST_F(player_records_test, an_older_file_is_upgraded) {
    {
        engine::database older(path());
        older.run("CREATE TABLE counter (db_idx INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, "
                  "since INTEGER NOT NULL, PRIMARY KEY (db_idx, name))");
        older.run("CREATE TABLE handled_request (seq INTEGER PRIMARY KEY, uid TEXT NOT NULL, request_id TEXT NOT NULL, "
                  "reply TEXT NOT NULL, UNIQUE (uid, request_id))");
        older.run("CREATE INDEX handled_request_by_uid ON handled_request (uid, seq)");
        older.run("INSERT INTO handled_request (uid, request_id, reply) VALUES ('u', 'r', '0|2')");
        for (int player = 1; player <= 300; ++player) {
            older.run("INSERT INTO counter VALUES (?, ?, ?, 0)",
                      {player, player_records::RANKED_COUNTER, player * 300});
            older.run("INSERT INTO counter VALUES (?, 'dungeon_free', 1000000, 0)", {player});
        }
    }
    for (int opening = 0; opening < 2; ++opening) {
        player_records records(path());
        for (const std::int64_t value : {0, 299, 300, 65535, 45000, 90000}) {
            EXPECT_EQ(records.count_players_above(value), counted(value)) << value;
        }
        EXPECT_EQ(records.find_reply("u", "dungeon_free_sub_req", "r"), "0|2");
        if (opening == 0) {
            records.transaction([&] { records.keep_reply("u", "dungeon_free_sub_req", "s", "0|1"); });
        }
        // A file whose tally was kept by other levels counts its clears again.
        engine::database(path()).run("UPDATE ranked_tally SET players = players + 5");
        engine::database(path()).run("PRAGMA user_version = 1");
    }
    player_records records(path());
    EXPECT_EQ(records.find_reply("u", "day_dungeon_free_sub_req", "s"), std::nullopt);
    EXPECT_EQ(records.find_reply("u", "dungeon_free_sub_req", "s"), "0|1");
}

// A server that keeps the tally, then an older one on the same file that sets clears without tallying them, or
// tallies them by other levels, then this one again: it counts them afresh and agrees with every player.
TEST_F(player_records_test, a_tally_that_other_programs_left_wrong_is_counted_again) {
    const std::string ranked(player_records::RANKED_COUNTER);
    const std::pair<const char*, std::string> older_writes[] = {
        {"new players' clears",
         "INSERT INTO counter SELECT db_idx + 1000, name, value, 0 FROM counter WHERE name = '" + ranked + "'"},
        {"clears raised", "UPDATE counter SET value = value + 17 WHERE name = '" + ranked + "' AND db_idx % 3 = 0"},
        {"one raised, another lowered as far", "UPDATE counter SET value = value + CASE db_idx WHEN 5 THEN 40 WHEN 9 "
                                               "THEN -40 ELSE 0 END WHERE name = '" +
                                                   ranked + "'"},
        {"a level above tallied by other bits", "UPDATE ranked_tally SET players = players + 1 WHERE level = 1"},
    };
    for (const auto& [what, older_write] : older_writes) {
        std::filesystem::remove(path());
        {
            player_records records(path());
            records.transaction([&] {
                for (int player = 1; player <= 40; ++player) {
                    records.set_counter(player, player_records::RANKED_COUNTER, {player * 50, 0});
                }
            });
        }
        engine::database(path()).run(older_write);
        player_records records(path());
        for (const std::int64_t value : {-1, 0, 49, 50, 449, 450, 1000, 2000, 2017}) {
            EXPECT_EQ(records.count_players_above(value), counted(value)) << what << ", above " << value;
        }
    }
}

} // namespace
