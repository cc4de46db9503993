/*
 * Checks that progress comes through restarts, damaged saves and changes of device. The tests
 * bring a player to a known state, shut the game down, change the local database or the cloud
 * files vr_save and vr_ver, and log in again to compare what was loaded. The order matters: files
 * are changed only after quit(), and a changed cloud save is given a higher vr_ver so that it is
 * taken over the local one. whole_state() and find_inconsistency() then tell whether anything was
 * lost or no longer fits together.
 */
#include <filesystem>
#include <limits>

#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/save_data/save_obj_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/gear_test.h"
#include "tests/support/login_test.h"
#include "tests/support/mutate.h"
#include "tools/drive/profiles.h"

namespace packbound::testing_gear {

namespace {

namespace fs = std::filesystem;
using engine::json;

class player_records : public login_test {
protected:
    // The profile is written over a player who is already logged in, so enter() has to come first.
    // Popups left from the login are put away, and the two seconds let the game settle on the new
    // state.
    void enter_as(std::string_view in_profile) {
        enter();
        ASSERT_TRUE(drive::write_profile(in_profile));
        popup_manager::getInstance().hide_all();
        game->run(2);
    }

    // The save version rises with every login; nothing else may differ.
    static void expect_state(const json& in_expected) {
        json state = whole_state();
        // The loop below looks only at the expected keys, so this count is what notices a section
        // too many. It has to be raised with each section that the save gains.
        ASSERT_EQ(state.size(), 36);
        // Puts the expected s_v into the loaded state, so that the comparison below is blind to
        // this one value and strict about all others.
        state.set("u", json::object({{"i", json(state["u"]["i"]).set("s_v", in_expected["u"]["i"]["s_v"])}}));
        for (const auto& [key, saved] : in_expected.members()) EXPECT_EQ(state[key].dump(), saved.dump()) << key;
    }
};

TEST_F(player_records, a_new_player_gets_the_starting_kit_once) {
    for (int start = 0; start < 2; ++start) {
        // The second pass logs in with the save of the first, and the same numbers must come out:
        // nothing is handed out twice.
        enter();
        EXPECT_EQ(whole_state()["f_s"], json::parse(R"({"h_i": {"0": {"i": 0, "e": 0, "e_s1": 9, "e_s2": -1, "e_s3": -1,
            "e_i": {"e_w": 0, "e_d": -1, "e_a": -1, "e_a2": -1, "e_ar": -1}}}, "c_f": 0})"));
        EXPECT_EQ(bag().total_size(), 1u);
        EXPECT_EQ((std::array{purse().gold(), purse().ruby()}), (std::array{300000.0, 200.0}));
        EXPECT_EQ(logic::equipment::equipment_card::equipment_card_info_manager::getInstance().get_count(11), 1);
    }
}

TEST_F(player_records, the_profiles_hold_what_they_promise) {
    // After the name come the hero's level, the pets, the stages cleared and the inventory places.
    // The current stage follows from the third number: 9 cleared means that stage 10 is next.
    for (const auto& [name, level, pet_count, cleared, places] :
         {std::tuple{"early", 5, 2, 9, 10}, {"mid", 20, 8, 60, 75}, {"late", 61, 24, 119, 115}}) {
        // The game has to let go of its files before they are deleted. Without the deletion the
        // next profile would be written over the last one's save.
        quit();
        fs::remove_all(data_dir);
        enter_as(name);
        EXPECT_EQ(game->state().hero_level, level);
        EXPECT_EQ(game->state().cleared, cleared);
        EXPECT_EQ(pets().data_length(), pet_count);
        EXPECT_EQ(logic::stage_data::stage_data_manager::getInstance().current_stage(), cleared + 1);
        EXPECT_EQ(logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(), places);
        EXPECT_EQ(logic::story::find_due_scene(), nullptr);
        EXPECT_TRUE(gear().get_equipped_info(equipment_enum::TYPE_ACCESSORY, UNIT_TYPE_HERO, 0) &&
                    gear().get_equipped_info(equipment_enum::TYPE_ACCESSORY, UNIT_TYPE_PET, pets().get_use_index(0)));
        EXPECT_EQ(find_inconsistency(), "");
    }
}

TEST_F(player_records, a_late_save_survives_a_restart_and_a_trip_through_the_cloud) {
    enter();
    // A section that equals a new player's could be lost without anyone noticing, so the late
    // profile must differ from this state nearly everywhere.
    const json fresh = whole_state();
    enter_as("late");
    const json late = whole_state();
    // The settings, and a dungeon entry paid for on the way to its run, may stand as they did.
    for (const auto& [key, saved] : late.members())
        EXPECT_TRUE(key == "g" || key == "de" || !(saved == fresh[key])) << key << " holds nothing to lose";

    const std::string blob = cloud_file("vr_save");
    quit();
    // With the cloud emptied, the state can only come from the local database. Further down it is
    // the other way round: the cloud copy is back and the database is gone.
    set_cloud_file("vr_save", "");
    enter();
    expect_state(late);

    quit();
    set_cloud_file("vr_save", blob);
    fs::remove(data_dir + "/saves.db");
    enter();
    expect_state(late);
    EXPECT_GT(hero().rebirth_point(), 0);
}

TEST_F(player_records, a_damaged_save_loads_what_is_sound) {
    enter_as("late");
    const json sound = whole_state();
    std::mt19937 random(3);
    // The last argument of mutate_values() grows from 10 in the first round to 202 in the last.
    // Section u stays whole in all of them.
    for (int round = 0; round < 25; ++round) {
        json damaged = json::object();
        for (const auto& [key, saved] : sound.members())
            damaged.set(key, key == "u" ? saved : mutate_values(saved, random, 10 + 8 * round));
        quit();
        set_cloud_file("vr_save", damaged.dump());
        // Raised by one, or the sound local save would be as new as the damaged copy and the
        // damage might never be read.
        set_cloud_file("vr_ver", std::to_string(std::stoi(cloud_file("vr_ver")) + 1));
        enter();
        ASSERT_EQ(find_inconsistency(), "") << "round " << round;
        // Loading is not enough: the stats must also be computable from whatever values came
        // through.
        EXPECT_TRUE(obj::hero_manager::getInstance().refresh_stat(nullptr, false));
        for (obj::pet_info* pet : pets().data()) EXPECT_TRUE(pet->refresh_stat());
    }
}

TEST_F(player_records, one_bad_entry_does_not_take_its_neighbours_along) {
    enter_as("early");
    quit();
    // Five entries: an unknown e_i, a text in place of an object, a level far beyond int, a sound
    // one, and one without in_i. The third and fourth both claim in_i 501, and the piece found
    // there below is the third, its level cut to the largest int.
    set_cloud_file(
        "vr_save",
        cloud_copy()
            .set("e_w",
                 *json::parse(
                     R"({"i": {"0": {"in_i": 500, "e_i": 9999}, "1": "text", "2": {"in_i": 501, "e_i": 2, "l": 1e300},
        "3": {"in_i": 501, "e_i": 3}, "4": {"e_i": 4}}})"))
            .dump());
    set_cloud_file("vr_ver", std::to_string(std::stoi(cloud_file("vr_ver")) + 1));
    enter();
    EXPECT_EQ(bag().get_item_vec(equipment_enum::TYPE_WEAPON).size(), 3u);
    // The level is kept as read, and its bonus is summed only over the levels the forge has.
    EXPECT_EQ(piece_at(501)->lv(), std::numeric_limits<int>::max());
    EXPECT_EQ(find_inconsistency(), "");
}

// Two devices with saves of their own share one account. The gold only ever rises, so it tells newer from older.
class two_devices : public player_records {
protected:
    // The device in use has its files under the plain names, and the other's carry its number.
    // Going from 0 to 1 turns saves.db into saves.db0 and then saves.db1 into saves.db. The -wal
    // file has to move along, since it can hold commits that are not in the database yet.
    void pick_up(int in_device) {
        quit();
        if (in_device == device_) return;
        for (const std::string file : {"/saves.db", "/saves.db-wal", "/saves.db-shm"}) {
            // Takes the error instead of an exception: on its first turn a device has no files,
            // and it then starts without a local save.
            std::error_code is_missing;
            fs::rename(data_dir + file, data_dir + file + std::to_string(device_), is_missing);
            fs::rename(data_dir + file + std::to_string(in_device), data_dir + file, is_missing);
        }
        device_ = in_device;
    }

    // Earns 100 gold without the game server, with or without the cloud.
    void play_offline(bool in_has_cloud) {
        // Taken before the game starts, to be put back when the device is meant to have played out
        // of the cloud's reach.
        const std::string copy = cloud_file("vr_save");
        const std::string version = cloud_file("vr_ver");
        enter({.server = "off"});
        purse().gold_add(100, "");
        game->run(1);
        quit();
        if (in_has_cloud) return;
        // The desktop's cloud folder is always in reach, so what got there is taken back.
        set_cloud_file("vr_save", copy);
        set_cloud_file("vr_ver", version);
    }

    double cloud_gold() const { return cloud_copy()["u"]["i"]["gold"].as_number(); }

private:
    int device_ = 0;
};

TEST_F(two_devices, taking_turns_never_puts_older_progress_over_newer) {
    enter_as("early");
    double newest = purse().gold();
    std::mt19937 random(4);
    int device = 0;
    for (int round = 0; round < 24; ++round) {
        // One time in three the same device goes on; otherwise the other one takes over.
        device = random() % 3 == 0 ? device : 1 - device;
        pick_up(device);
        if (random() % 2 == 0) { // killed during the login
            boot();
            ASSERT_TRUE(game->run_until([] { return !purse().platform_user_uid().empty(); }, 5));
            // Stops the login up to nine frames after the uid is known, a different point each
            // time. A login cut short there must leave the cloud's gold as it was.
            game->run(random() % 10 * engine::FRAME_SECONDS);
            quit();
            ASSERT_EQ(cloud_gold(), newest) << "round " << round;
            // Half of these rounds end here, so the next device may follow directly on a login
            // that never finished.
            if (random() % 2 == 0) continue;
        }
        enter();
        ASSERT_EQ(purse().gold(), newest) << "round " << round;
        if (random() % 2 == 0) {
            play_offline(random() % 2 == 0);
            enter();
            // The 100 gold must be there whether or not the cloud got them; without the cloud, the
            // local save has to win over the older copy.
            ASSERT_EQ(purse().gold(), newest + 100) << "round " << round;
        }
        // One more gold each round keeps the amounts distinct, so an older save can always be told
        // by its gold. The second of play lets it reach the cloud.
        purse().gold_add(1, "");
        game->run(1);
        newest = purse().gold();
        ASSERT_EQ(cloud_gold(), newest) << "round " << round;
    }
}

} // namespace

} // namespace packbound::testing_gear
