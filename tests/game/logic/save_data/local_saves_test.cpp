/*
 * Checks that the player's progress survives in the local database and that bad data cannot break
 * the game. The tests change the player's state, let a turn commit it, restart and compare what
 * comes back, while others damage the stored text, lock the database or kill the process between
 * those steps. Each save object turns its part of the state into JSON with make_info and takes it
 * back with set_info, so comparing dumps shows whether anything changed.
 */
#include "config/settings.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/database.h"
#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/runtime/store.h"
#include "game/common_lib/save_data/save_data_abstract.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/save_data/save_obj_info_manager.h"
#include "game/logic/user/save_data.h"
#include "game/obj/item/logic/data/save_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/mutate.h"
#include "tests/support/rules_test.h"
#include "tools/drive/profiles.h"

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

using namespace packbound;
using engine::json;
using logic::save_data::save_data_manager;
using local_saves = rules_test;

// These helpers look up the shared instance at each call, so the tests keep no reference to it
// across a restart.
logic::user::user_data& player() { return logic::user::user_data::getInstance(); }
logic::user::save_data& player_save() { return logic::user::save_data::getInstance(); }
auto& item_save() { return obj::item_save_data::getInstance(); }
const auto& save_objects() { return logic::save_data::save_obj_info_manager::getInstance().items(); }

// Collects the JSON of each save object under its key, the same shape that the cloud loader is
// given below.
json whole_state() {
    json state = json::object();
    for (const auto& item : save_objects()) state.set(item.key(), item.instance()->make_info());
    return state;
}

TEST_F(local_saves, the_save_objects_stand_in_their_fixed_order) {
    std::string keys;
    for (const auto& item : save_objects()) keys += item.key() + " ";
    EXPECT_EQ(keys, "u g c d d_c e_w e_a e_s e_ac e_e e_f cb cb_c i st_e st_n st_h st_vh st_b sy s_n t "
                    "w_w w_s w_ac w_a in rp rp_u ib bd de rf s f_s p ");
}

TEST_F(local_saves, a_store_opens_with_the_openssl_command) {
    player().gold_add(4321, "");
    // The change reaches the database at the turn, so the row can be read only after it.
    turn();
    const auto rows =
        engine::database(data_dir + "/saves.db").run("SELECT value FROM store WHERE name = 'user_data' AND key = 'e'");
    engine::write_file(data_dir + "/cipher", rows.at(0).at(0));
    // The stored text is base64 on a single line, hence -a with -A, and openssl wants key and
    // start vector in hex. With -nopad the padding stays in the output file.
    const std::string command =
        "cd '" + data_dir + "' && openssl enc -d -aes-128-cbc -a -A -nopad -in cipher -out plain -K " +
        engine::hex_encode(settings::CRYPTO_KEY.value()) + " -iv " + engine::hex_encode(settings::CRYPTO_IV.value());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Passing c_str() ends the text at the first zero byte, so zero padding behind the JSON does
    // not reach the parser.
    EXPECT_EQ(parse(engine::read_file(data_dir + "/plain")->c_str())["i"]["gold"].as_int(), 4321);
}

TEST_F(local_saves, only_a_forced_save_writes_before_the_saves_are_loaded) {
    // restart_engine() leaves the saves unloaded. An ordinary save at this point would replace
    // stored progress with a blank state, so it has to be refused.
    restart_engine();
    EXPECT_FALSE(player_save().save());
    EXPECT_FALSE(common_lib::save_data::has_local_store(player_save()));
    EXPECT_TRUE(player_save().save(true));
    EXPECT_TRUE(common_lib::save_data::has_local_store(player_save()));
}

TEST_F(local_saves, an_undecodable_value_is_copied_aside_before_it_is_overwritten) {
    // The repeated first value shows that the same garbage is kept only once. Each restart meets a
    // value it cannot decode and starts from zero gold, so the final amount is 1 and not 3.
    for (const char* garbage : {"first garbage", "first garbage", "second garbage"}) {
        player_save().save_local(garbage);
        restart();
        player().gold_add(1, "");
    }
    restart();
    EXPECT_EQ(player().gold(), 1);
    // The live value has the key 'e', so the other rows are the copies set aside.
    EXPECT_EQ(engine::database(data_dir + "/saves.db").run("SELECT value FROM store WHERE key != 'e' ORDER BY key"),
              (std::vector<engine::database::row>{{"first garbage"}, {"second garbage"}}));
}

// A manager that breaks while taking its stored object fails the load, and the error goes no further.
TEST_F(local_saves, an_error_while_applying_a_store_fails_the_load) {
    struct broken_save : common_lib::save_data::save_data_abstract {
        broken_save() : save_data_abstract("broken_data") {}
        bool set_info(const json&) override { throw std::runtime_error("broken manager"); }
        json make_info_obj() override { return json::object(); }
    } broken;
    // The store has to exist first, or load() would have nothing to pass to set_info and the error
    // would never be thrown.
    ASSERT_TRUE(broken.save(true));
    // Starting from true makes the last check depend on the value load() returns; if it threw, the
    // flag would stay true.
    bool is_loaded = true;
    EXPECT_NO_THROW(is_loaded = broken.load());
    EXPECT_FALSE(is_loaded);
}

TEST_F(local_saves, a_failed_write_is_reported_and_made_good) {
    player().gold_add(1, "");
    turn();
    {
        engine::database other(data_dir + "/saves.db");
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the game's own writes fail until
        // this second connection goes away at the end of the block.
        other.run("BEGIN IMMEDIATE");
        player().gold_add(1, "");
        turn();
        EXPECT_FALSE(player_save().save());
        EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
    }
    run(1.1);
    EXPECT_TRUE(player_save().save());
    restart();
    // Both gains are there, so the one made while the database was locked was not lost with the
    // failed write.
    EXPECT_EQ(player().gold(), 2);
}

// Each child starts from the saves, checks them, and then buys one item for one gold every turn until it is killed.
TEST_F(local_saves, a_kill_at_any_moment_leaves_the_end_of_some_turn_and_none_older_than_the_last_commit) {
    // Each purchase moves one unit from gold to the item count, so gold plus items must equal
    // PURSE in any save. A save that caught only half of a purchase would break that sum.
    constexpr int KILLS = 200;
    constexpr double PURSE = 1e6;
    constexpr int ITEM = obj::item_enum::TYPE_HP_POTION;
    const auto bought = [] { return obj::item_manager::getInstance().get_count(ITEM); };
    player().gold_add(PURSE, "");
    // The children share the tables, but no connection to the database may cross a fork.
    restart_engine();
    load_tables();

    // Ordinary memory is copied at a fork, so the counter lives in a shared mapping where the
    // parent can see what the child writes.
    void* const shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& committed = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);
    for (int round = 0; round < KILLS; ++round) {
        const int before = committed;
        const pid_t child = fork();
        if (child == 0) {
            // The kernel kills the child if the parent dies first, so its endless loop cannot
            // outlive the test.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            load_saves();
            // _exit leaves at once without running the exit handlers and buffers copied from the
            // parent. The parent notices either exit code as a child that ended by itself.
            if (player().gold() + bought() != PURSE || bought() < before) _exit(1);
            for (;;) {
                if (!player().gold_sub(1, "") || !obj::item_manager::getInstance().take_item(ITEM, 1, false)) _exit(2);
                turn();
                // The count is published only after the turn has committed. A kill between the two
                // leaves the save ahead of the counter, never behind it, which is why the checks
                // use "at least".
                committed = bought();
            }
        }
        int status = 0;
        // Waiting for a new count makes sure that the child has loaded its saves and committed at
        // least one purchase. With WNOHANG, waitpid returns 0 while the child is still running.
        while (committed == before) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "start " << round << " found a torn or stale save";
            usleep(200);
        }
        // The random delay of up to 5 ms spreads the kills over different moments of a turn.
        usleep(random() % 5000);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    restart();
    EXPECT_EQ(player().gold() + bought(), PURSE);
    EXPECT_GE(bought(), committed);
    munmap(shared, sizeof(std::atomic<int>));
}

// A save object takes any stored object, one without its record too, and refuses none at all, changing nothing.
TEST_F(local_saves, every_save_object_refuses_a_missing_object_and_keeps_its_state) {
    ASSERT_TRUE(drive::write_profile("mid"));
    const json sound = whole_state();
    for (const auto& item : save_objects()) {
        EXPECT_FALSE(item.instance()->set_info(json())) << item.key();
        EXPECT_EQ(item.instance()->make_info().dump(), sound[item.key()].dump()) << item.key();
    }
    // An empty object is accepted, unlike a null one, yet it must leave the items as they were.
    EXPECT_TRUE(item_save().set_info(json::object()));
    EXPECT_EQ(item_save().make_info().dump(), sound["i"].dump());
}

TEST_F(local_saves, garbled_stores_and_cloud_copies_crash_nothing) {
    ASSERT_TRUE(drive::write_profile("mid"));
    const json sound = whole_state();
    std::mt19937 random(2);
    for (int round = 0; round < 60; ++round) {
        for (const auto& item : save_objects()) {
            // The first call garbles the encoded text of the object's present state, which earlier
            // rounds may have changed. The second garbles plain JSON from the sound copy, and its
            // false argument tells the loader so.
            item.instance()->load_internal(mutate_bytes(item.instance()->make_save_str(), random));
            item.instance()->load_internal(mutate_bytes(sound[item.key()].dump(), random), false);
        }
        save_data_manager::getInstance().complete_load_data_from_cloud(mutate_bytes(sound.dump(), random));
        // Changed values still form valid JSON, so they get past the parser and reach the
        // managers. The amount of change grows from 5 to 64 over the rounds.
        save_data_manager::getInstance().complete_load_data_from_cloud(mutate_values(sound, random, 5 + round).dump());
    }
    // After all the garbage, a sound copy must still load completely, so nothing left behind may
    // block or alter it.
    game_manager::getInstance().reset_saved_data(false, false);
    save_data_manager::getInstance().complete_load_data_from_cloud(sound.dump());
    for (const auto& item : save_objects()) {
        if (item.key() == "u") continue;
        EXPECT_EQ(item.instance()->make_info().dump(), sound[item.key()].dump()) << item.key();
    }
    engine::clear_problems();
}

} // namespace
