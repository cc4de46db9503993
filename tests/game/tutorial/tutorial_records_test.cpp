#include "game/tutorial/logic/data/save_data.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "tests/support/game_test.h"

namespace packbound::tutorial {
namespace {

using logic::data::save_data;

using tutorial_records = game_test;

// A save object without records, as an old or a fresh copy holds, keeps what the player has been through; one with
// records replaces the set, without repeats or negative ids.
TEST_F(tutorial_records, a_save_object_without_records_keeps_the_set_and_one_with_records_replaces_it) {
    tutorial_data_manager& records = tutorial_data_manager::getInstance();
    records.reset(false);
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_INTRO, false, false));
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_KORRO_VERSION_REWARD_TAKE, false, false));
    for (const char* const text : {R"({"i":null})", R"({})"}) {
        EXPECT_TRUE(save_data::getInstance().set_info(*engine::json::parse(text))) << text;
        EXPECT_EQ(records.item_vec(),
                  (std::vector<int>{tutorial_enum::TYPE_INTRO, tutorial_enum::TYPE_KORRO_VERSION_REWARD_TAKE}))
            << text;
    }
    EXPECT_TRUE(save_data::getInstance().set_info(*engine::json::parse(R"({"i":{"0":8,"1":8,"2":-3}})")));
    EXPECT_EQ(records.item_vec(), std::vector<int>{tutorial_enum::TYPE_DUNGEON});
    EXPECT_FALSE(records.push_data(tutorial_enum::TYPE_DUNGEON, false, false));

    records.reset(false);
    EXPECT_TRUE(save_data::getInstance().make_info_obj()["i"].is_null());
    // The set is written as an object keyed by position, as the cloud copy of other devices reads it.
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_INTRO, false, false));
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_DUNGEON, false, false));
    EXPECT_EQ(save_data::getInstance().make_info_obj(), *engine::json::parse(R"({"i":{"0":1,"1":8}})"));
}

// Only a record asked to be saved, and a reset, reach the local store; what stays in memory is written by the next
// save.
TEST_F(tutorial_records, a_record_reaches_the_local_store_only_when_saved) {
    tutorial_data_manager& records = tutorial_data_manager::getInstance();
    save_data& saved = save_data::getInstance();
    // What the store holds, read back in place of the set in memory.
    const auto stored = [&] {
        records.reset(false);
        EXPECT_TRUE(saved.load());
        return records.item_vec();
    };
    records.reset();
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_INTRO, false, false));
    EXPECT_TRUE(stored().empty());
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_INTRO, false, false)) << "the store lost the unsaved record";
    ASSERT_TRUE(records.push_data(tutorial_enum::TYPE_DUNGEON, true, true));
    EXPECT_EQ(stored(), (std::vector<int>{tutorial_enum::TYPE_INTRO, tutorial_enum::TYPE_DUNGEON}));
    EXPECT_FALSE(records.push_data(tutorial_enum::TYPE_DUNGEON, true, true));
    EXPECT_FALSE(records.push_data(-1, true, true));
    records.reset();
    EXPECT_TRUE(stored().empty());
}

} // namespace
} // namespace packbound::tutorial
