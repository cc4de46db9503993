#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "tests/support/field_test.h"

namespace packbound {
namespace {

using namespace obj::pet_enum;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;

class revival : public field_test {
protected:
    void SetUp() override { start({.profile = "mid", .server = "off"}); }

    // A fight in which only those fall whom the test fells.
    bool fight_with(std::vector<int> in_pets, int in_control_type = game_enum::CONTROL_TYPE_SEMI_AUTO) {
        logic::game::save_data::getInstance().set_control_type(in_control_type);
        logic::game::save_data::getInstance().set_game_speed_type(0);
        for (int slot = 0; slot < std::ssize(in_pets); ++slot) {
            obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
            if (!pets.get_item(in_pets[slot])) obj::pet_manager::getInstance().take(in_pets[slot]);
            pets.set_use_pet(slot, in_pets[slot]);
        }
        if (!fight(3)) return false;
        make_monsters_endless();
        field().pet_list()->for_each([](obj::unit& in_pet) { in_pet.stat().hp = in_pet.stat().max_hp = 1'000'000; });
        return true;
    }

    static obj::pet* pet(int in_index) { return field().pet_list()->get_pet(in_index); }
    static bool has_tomb(int in_unit_type, int in_index = -1) {
        return field().tomb_list()->get_tomb_pos(in_unit_type, in_index).has_value();
    }
    static bool is_hero_up() { return !field().hero()->is_dead(); }
    bool await_skill(int in_pet_index) {
        return game->run_until([=] { return pet(in_pet_index)->is_skill_cooltime_ok(); }, 120);
    }
    // The number on the countdown's word, or 0.
    int shown_seconds() const {
        for (const engine::shown_node& shown : game->nodes())
            if (field().revival_time()->contains(shown.node) && std::atoi(shown.description.text.c_str()) > 0)
                return std::stoi(shown.description.text);
        return 0;
    }
};

TEST_F(revival, the_hero_counts_down_and_rises_while_a_pet_holds_out) {
    ASSERT_TRUE(fight_with({INDEX_ELLY, INDEX_POCHI, INDEX_LANCE}));
    pet(INDEX_LANCE)->dead();
    fell_hero();
    ASSERT_TRUE(game->run_until([this] { return shown_seconds() > 0; }, 3));
    EXPECT_TRUE(has_tomb(UNIT_TYPE_HERO));
    EXPECT_FALSE(has_tomb(UNIT_TYPE_PET, INDEX_LANCE)) << "nobody could raise it";

    const int first = shown_seconds();
    std::vector<int> counted{first};
    const auto watch = [&] {
        if (shown_seconds() != counted.back()) counted.push_back(shown_seconds());
        return is_hero_up();
    };
    ASSERT_TRUE(game->run_until(watch, first + 3));
    std::vector<int> expected;
    for (int seconds = first; seconds >= 0; --seconds) expected.push_back(seconds);
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(field().hero()->hp(), field().hero()->stat().max_hp);

    game->run(4);
    EXPECT_FALSE(has_tomb(UNIT_TYPE_HERO));
    EXPECT_FALSE(field().revival_time()->visible());
    EXPECT_LT(field().hero()->y(), game->screen_size().y) << "it walks back in from below";
    EXPECT_EQ(field().run().revival_count, 0);
}

TEST_F(revival, the_undertaker_raises_whoever_fell_first) {
    ASSERT_TRUE(fight_with({INDEX_UNDERTAKER, INDEX_ELLY, INDEX_POCHI}));
    pet(INDEX_POCHI)->dead();
    ASSERT_TRUE(game->run_until([] { return has_tomb(UNIT_TYPE_PET, INDEX_POCHI); }, 3));
    pet(INDEX_ELLY)->dead();
    ASSERT_TRUE(game->run_until([] { return pet(INDEX_POCHI) != nullptr; }, 120));
    game->run(3);
    EXPECT_FALSE(has_tomb(UNIT_TYPE_PET, INDEX_POCHI));
    EXPECT_TRUE(has_tomb(UNIT_TYPE_PET, INDEX_ELLY));
    EXPECT_EQ(pet(INDEX_ELLY), nullptr);
}

TEST_F(revival, a_ready_reviver_spares_the_hero_its_countdown_and_momo_dies_of_it) {
    for (const int reviver : {INDEX_UNDERTAKER, INDEX_MOMO}) {
        SCOPED_TRACE(reviver);
        ASSERT_TRUE(fight_with({reviver, INDEX_ELLY, INDEX_POCHI}));
        ASSERT_TRUE(await_skill(reviver));
        fell_hero();
        ASSERT_TRUE(game->run_until(is_hero_up, 6));
        game->run(4);
        EXPECT_FALSE(has_tomb(UNIT_TYPE_HERO));
        EXPECT_FALSE(field().revival_time()->visible());
        EXPECT_EQ(pet(reviver) == nullptr, reviver == INDEX_MOMO);
        game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    }
}

TEST_F(revival, under_manual_control_momo_steps_in_only_as_the_last_one_standing) {
    ASSERT_TRUE(fight_with({INDEX_MOMO, INDEX_ELLY, INDEX_POCHI}, game_enum::CONTROL_TYPE_MANUAL));
    ASSERT_TRUE(await_skill(INDEX_MOMO));
    fell_hero();
    EXPECT_FALSE(game->run_until(is_hero_up, 4));
    pet(INDEX_ELLY)->dead();
    pet(INDEX_POCHI)->dead();
    EXPECT_TRUE(game->run_until(is_hero_up, 6));
    EXPECT_TRUE(is_fighting()) << "the run is not lost between Momo's fall and the hero's rise";
}

TEST_F(revival, a_tomb_does_not_cost_a_boss_its_coins) {
    ASSERT_TRUE(fight_with({}));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD,
                                               {.x = 300, .y = 300, .is_boss = true});
    game_etc_manager::getInstance().show_tomb(UNIT_TYPE_PET, INDEX_ELLY, 300, 800);
    game->run(0.1);
    EXPECT_GE(field().run().gain_gold(), 10 * field().run().gold_per_coin());
}

TEST_F(revival, the_offer_of_a_stone_does_not_follow_the_player_to_the_hub) {
    const auto stones = [] { return obj::item_manager::getInstance().get_count(obj::item_enum::TYPE_REVIVAL_STONE); };
    const std::function<void()> ways_out[] = {
        [this] {
            game->back();
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_GO_TO_WORLD)));
        },
        // The field may also be left while the offer is still open.
        [] { game_manager::getInstance().dispatch_event(EventIDManager::BACK); },
    };
    for (const auto& leave : ways_out) {
        ASSERT_TRUE(fight_with({}));
        fell_team();
        ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
        const int stones_before = stones();
        leave();
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
        EXPECT_EQ(popup_manager::getInstance().get_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM), nullptr);
        EXPECT_EQ(stones(), stones_before);
    }
}

} // namespace
} // namespace packbound
