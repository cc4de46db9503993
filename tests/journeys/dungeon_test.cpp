#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/journey_test.h"
#include "tools/drive/side_mode.h"

namespace packbound {
namespace {

using namespace popup_enums;

class dungeon : public journey_test {
protected:
    void SetUp() override { start({.profile = "late"}); }

    static double gold() { return logic::user::user_data::getInstance().gold(); }
    static double keys() { return logic::user::user_data::getInstance().key(); }
};

TEST_F(dungeon, a_player_enters_from_the_hub_clears_all_five_acts_and_keeps_the_pay_after_a_restart) {
    ASSERT_TRUE(press("menu/dungeon"));
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_READY));
    const double keys_before = keys();
    const bool is_free = logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count() >= 1;
    ASSERT_TRUE(press(is_free ? lang_text(lang_enum::ENTER_FREE) : "x1"));
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_stage(stage_enum::ID_DUNGEON, 60));
    // A free entry spends no key; otherwise exactly one key pays.
    EXPECT_EQ(keys(), is_free ? keys_before : keys_before - 1);

    const double gold_before = gold();
    const std::unique_ptr<drive::side_mode> mode = drive::find_side_mode("dungeon")->make();
    for (int glance = 0; glance < 20'000 && !mode->has_ended(); ++glance) {
        mode->tend(*game);
        game->run(0.25);
    }
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_RESULT));
    EXPECT_TRUE(mode->has_won());
    EXPECT_EQ(mode->cleared(), 5);
    const double paid = gold() - gold_before;
    EXPECT_GT(paid, 0);

    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(gold(), gold_before + paid);
}

TEST_F(dungeon, the_driver_fights_every_dungeon_that_the_late_profile_has_opened) {
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data()) {
        if (logic::dungeon::dungeon_manager::getInstance().is_locked(&row)) continue;
        const int index = row.index;
        const drive::side_run run = drive::fight_side_mode(*game, "dungeon", index);
        EXPECT_TRUE(run.won) << "dungeon " << index;
        EXPECT_EQ(run.cleared, 5) << "dungeon " << index;
        // The run's detail, and the deck that a boss card completed, lie over the result until the back key closes
        // them.
        ASSERT_TRUE(await_popup(POPUP_DUNGEON_RESULT_DETAIL, 10));
        for (int closed = 0; closed < 3 && game->state().shows(POPUP_DUNGEON_RESULT_DETAIL); ++closed) {
            game->back();
            game->run(1);
        }
        ASSERT_TRUE(press("btn_world", 20)) << game->state().describe();
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

TEST_F(dungeon, an_entry_paid_on_the_way_to_a_run_that_never_began_pays_the_next_one) {
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const double keys_before = logic::user::user_data::getInstance().key();
    ASSERT_TRUE(logic::dungeon::dungeon_entry::enter_dungeon(
        *logic::dungeon::data::local_data::getInstance().get_data_using_index(0)));
    // The program ends while the team walks out of the hub.
    game->restart();
    ASSERT_TRUE(game->log_in());
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const double keys_after_payment = logic::user::user_data::getInstance().key();
    EXPECT_EQ(keys_after_payment, keys_before - 1);

    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys_after_payment);
    EXPECT_EQ(mode->act(), 1);
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

stages::dungeon::stage_dungeon& dungeon_stage() {
    return static_cast<stages::dungeon::stage_dungeon&>(*stage_manager::getInstance().current_stage());
}

void fell_team() {
    dungeon_stage().hero()->hurt({.damage = 100'000'000, .damage_type = obj::unit_enum::DAMAGE_TYPE_REFLECT});
    dungeon_stage().pet_list()->for_each([](obj::unit& in_pet) { in_pet.dead(); });
}

TEST_F(dungeon, a_fallen_party_revives_for_the_price_of_its_act_once_more_and_then_gives_up) {
    // No stone, so the Starstones are offered.
    obj::item_manager& items = obj::item_manager::getInstance();
    while (items.get_count(obj::item_enum::TYPE_REVIVAL_STONE) > 0 &&
           items.use_item(obj::item_enum::TYPE_REVIVAL_STONE))
        items.reset_use_revival_item();
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
    for (int glance = 0; glance < 4000 && !(mode->act() == 2 && mode->is_fighting()); ++glance) {
        mode->tend(*game);
        game->run(0.25);
    }
    ASSERT_TRUE(mode->is_fighting());
    for (const int revivals : {0, 1}) {
        fell_team();
        ASSERT_TRUE(await_popup(POPUP_DUNGEON_REVIVAL_CONFIRM, 10)) << revivals;
        const double ruby = logic::user::user_data::getInstance().ruby();
        ASSERT_TRUE(press(lang_text(lang_enum::REVIVAL)));
        // The second act's price.
        EXPECT_EQ(ruby - logic::user::user_data::getInstance().ruby(), 70);
        ASSERT_TRUE(game->run_until([&] { return mode->is_fighting(); }, 10));
    }
    fell_team();
    // After two revivals the run ends without an offer, and pays the one act that was cleared.
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_RESULT, 20));
    EXPECT_FALSE(game->state().shows(POPUP_DUNGEON_REVIVAL_CONFIRM));
    EXPECT_EQ(mode->cleared(), 1);
}

TEST_F(dungeon, a_retry_from_the_result_pays_again_and_starts_exactly_one_new_run) {
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const drive::side_run first = drive::fight_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(first.won);
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_RESULT_DETAIL, 10));
    for (int closed = 0; closed < 3 && game->state().shows(POPUP_DUNGEON_RESULT_DETAIL); ++closed) {
        game->back();
        game->run(1);
    }
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const double keys = logic::user::user_data::getInstance().key();
    ASSERT_TRUE(press("arrow_up", 10));
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    const std::unique_ptr<drive::side_mode> mode = drive::find_side_mode("dungeon")->make();
    ASSERT_TRUE(game->run_until([&] { return mode->act() == 1 && !game->state().shows(POPUP_DUNGEON_RESULT); }, 30));
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys - 1);
    // The walk into the next run asks for one run only, which goes on into its acts.
    game->run(20);
    EXPECT_GE(mode->act(), 1);
    EXPECT_FALSE(mode->has_ended());
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys - 1);
}

} // namespace
} // namespace packbound
