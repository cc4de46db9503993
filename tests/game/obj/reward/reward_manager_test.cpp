/*
 * Grants rewards through the reward manager and reads the outcome back from the singletons that
 * hold gold, cards, pets, equipment, cubes and the rest. The fixture tests also cover refusals,
 * what a stage may offer again and which popup a reward opens. They share those singletons, so an
 * expected amount counts on a store that starts empty and on the grants made earlier in the same
 * test. The last test needs no fixture and saves and loads single reward_data records as JSON.
 */
#include "tests/support/loadout_test.h"
#include "tests/support/stat_equality.h"

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "game//logic/card/info/card_info_manager.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/lists.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace packbound {

using item_enum = obj::item_enum;
namespace pet_enum = obj::pet_enum;
using logic::card::info::card_info_manager;
using logic::cube::cube_card::cube_card_info_manager;
using logic::cube::info::cube_info_manager;
using logic::equipment::equipment_card::equipment_card_info_manager;
using logic::equipment::info::equipment_info_manager;
using logic::ingredient::ingredient_info_manager;
using logic::skill::info::skill_info_manager;
using logic::stage_data::info::stage_data_info_manager;
using logic::story_note::story_note_data_manager;
using logic::user::user_data;
using obj::item_manager;
using obj::pet_info_manager;
using obj::pet_manager;
using obj::reward_manager;

namespace {

class rewards : public loadout_test {
protected:
    reward_manager& manager = reward_manager::getInstance();
    equipment_info_manager& bag = equipment_info_manager::getInstance();
};

TEST_F(rewards, reach_the_record_that_owns_their_kind) {
    // Each reader's result is compared with the value of its own reward, so a store must receive
    // nothing else in this test. A second equipment row, for instance, would bring total_size() to
    // 2 where 1 is expected. The std::function returns double, which turns a yes from is_exist(3)
    // into 1.
    const std::pair<obj::reward_data, std::function<double()>> cases[] = {
        {{obj::reward_enum::TYPE_GOLD_BOX, 0, 70, 1}, [] { return user_data::getInstance().gold(); }},
        {{obj::reward_enum::TYPE_RUBY, 0, 6, 1}, [] { return user_data::getInstance().ruby(); }},
        {{obj::reward_enum::TYPE_KEY, 0, 2, 1}, [] { return user_data::getInstance().key(); }},
        {{obj::reward_enum::TYPE_CARD, 5, 1, 1}, [] { return card_info_manager::getInstance().get_count(5); }},
        {{obj::reward_enum::TYPE_PET, 3, 1, 1}, [] { return pet_info_manager::getInstance().get_level(3); }},
        {{obj::reward_enum::TYPE_SKILL, 4, 1, 1}, [] { return skill_info_manager::getInstance().item_size(); }},
        {{obj::reward_enum::TYPE_ITEM, 1, 4, 1}, [] { return item_manager::getInstance().get_count(1); }},
        {{obj::reward_enum::TYPE_ITEM_CARD, 0, 3, 1}, [] { return item_manager::getInstance().card_count(); }},
        {{obj::reward_enum::TYPE_EQUIPMENT_CARD, 6, 2, 1},
         [] { return equipment_card_info_manager::getInstance().get_count(6); }},
        {{obj::reward_enum::TYPE_CUBE_CARD, 1, 5, 1},
         [] { return cube_card_info_manager::getInstance().get_count(1); }},
        {{obj::reward_enum::TYPE_INGREDIENT, 2, 8, 1},
         [] { return ingredient_info_manager::getInstance().get_count(2); }},
        {{obj::reward_enum::TYPE_STORY_NOTE, 3, 1, 1},
         [] { return story_note_data_manager::getInstance().is_exist(3); }},
        {{obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, 0, 1, 1},
         [] { return equipment_info_manager::getInstance().total_size(); }},
        {{obj::reward_enum::TYPE_CUBE, 0, 1, 1}, [] { return cube_info_manager::getInstance().total_size(); }},
    };
    for (const auto& [reward, held] : cases)
        EXPECT_TRUE(manager.take_reward(reward.type(), reward.index(), reward.value(), reward.additional_data()))
            << reward.type();
    for (const int type : {obj::reward_enum::TYPE_GOLD, obj::reward_enum::TYPE_EQUIPMENT_SET,
                           obj::reward_enum::TYPE_REBIRTH_PIECE, obj::reward_enum::TYPE_DECK_RANDOM})
        EXPECT_FALSE(manager.take_reward(type, 0, 1)) << type;
    // The reads wait until after this call, so they show what outlasts a restart. The readers
    // fetch their singleton when they run, not when the table is built.
    restart();
    for (const auto& [reward, held] : cases) EXPECT_EQ(held(), reward.value()) << reward.type();
}

TEST_F(rewards, a_rolled_piece_is_kept_as_rolled_until_the_bag_is_full) {
    const auto rolled = bag.make_info(49);
    ASSERT_TRUE(manager.take_reward(obj::reward_enum::TYPE_EQUIPMENT, 49, 1, rolled));
    ASSERT_TRUE(rolled->stat_vec());
    EXPECT_EQ(lists::or_empty(bag.get_item_using_equipment_index(
                                     *bag.get_item_vec(logic::equipment::equipment_enum::TYPE_ALL).get(), 49)
                                  ->stat_vec()),
              *rolled->stat_vec());

    // Starts at 1 because the rolled piece already takes one place: 149 more make 150, and the
    // next one is refused.
    for (int count = 1; count < 150; ++count) ASSERT_TRUE(manager.take_reward(obj::reward_enum::TYPE_EQUIPMENT, 5, 1));
    // Not one cube was granted, yet TYPE_CUBE is refused too: cubes need room in the same full
    // bag.
    for (const int type : {obj::reward_enum::TYPE_EQUIPMENT, obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX,
                           obj::reward_enum::TYPE_CUBE})
        EXPECT_FALSE(manager.take_reward(type, 0, 1)) << type;
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON));
}

TEST_F(rewards, a_piece_or_cube_without_a_table_row_is_not_granted) {
    constexpr int NO_ROW = 99999;
    EXPECT_FALSE(manager.take_reward(obj::reward_enum::TYPE_EQUIPMENT, NO_ROW, 1));
    EXPECT_FALSE(manager.take_reward(obj::reward_enum::TYPE_CUBE, NO_ROW, 1));
    EXPECT_EQ(bag.total_size(), 0);
    EXPECT_EQ(cube_info_manager::getInstance().total_size(), 0);
}

TEST_F(rewards, random_pets_run_out) {
    // Read once before the loop. If it were read again in the condition and fell with each grant,
    // 4 pickable pets would end the loop after 2.
    const int pickable = pet_manager::getInstance().pick_enable_count();
    for (int count = 0; count < pickable; ++count)
        EXPECT_TRUE(manager.take_reward(obj::reward_enum::TYPE_PET_CARD, 0, 1));
    EXPECT_FALSE(manager.take_reward(obj::reward_enum::TYPE_PET_CARD, 0, 1));
    EXPECT_FALSE(pet_info_manager::getInstance().get_item(pet_enum::INDEX_MORGAN));
}

TEST_F(rewards, ten_floors_offer_most_kinds_once) {
    // The three records lie at floor 20, and floors 11 to 20 count together. Asking at 11
    // therefore meets them, while 10 and 21 belong to the neighbouring tens, and a first argument
    // of 1 looks at a separate record.
    auto& taken = stage_data_info_manager::getInstance();
    taken.take_reward(0, 20, obj::reward_enum::TYPE_RUBY, 0, 5);
    taken.take_reward(0, 20, obj::reward_enum::TYPE_CARD, 7, 1);
    taken.take_reward(0, 20, obj::reward_enum::TYPE_ITEM_CARD, 0, 1);
    // The ruby was recorded with index 0 and is asked for with index 3: for this kind the index
    // makes no difference.
    EXPECT_FALSE(manager.is_enable_take(0, 11, {obj::reward_enum::TYPE_RUBY, 3, 1, 1}));
    EXPECT_TRUE(manager.is_enable_take(0, 10, {obj::reward_enum::TYPE_RUBY, 3, 1, 1}));
    EXPECT_TRUE(manager.is_enable_take(0, 21, {obj::reward_enum::TYPE_RUBY, 3, 1, 1}));
    EXPECT_TRUE(manager.is_enable_take(1, 11, {obj::reward_enum::TYPE_RUBY, 3, 1, 1}));
    // Cards are told apart by index, so 7 blocks only itself and 8 can still be offered.
    EXPECT_FALSE(manager.is_enable_take(0, 11, {obj::reward_enum::TYPE_CARD, 7, 1, 1}));
    EXPECT_TRUE(manager.is_enable_take(0, 11, {obj::reward_enum::TYPE_CARD, 8, 1, 1}));
    // Item cards are the exception to the rule of once in ten floors: the record at floor 20 does
    // not block another.
    EXPECT_TRUE(manager.is_enable_take(0, 11, {obj::reward_enum::TYPE_ITEM_CARD, 0, 1, 1}));

    // The skill is granted, not recorded at a floor as the rewards above are. Floor 55 also lies
    // outside 11 to 20, so the refusal rests on the skill being owned already.
    manager.take_reward(obj::reward_enum::TYPE_SKILL, 4, 1);
    EXPECT_FALSE(manager.is_enable_take(0, 55, {obj::reward_enum::TYPE_SKILL, 4, 1, 1}));
}

TEST_F(rewards, each_kind_opens_its_own_detail) {
    // The index can decide the popup as well as the kind: equipment 200 opens the hammer popup and
    // not an equipment detail.
    const std::tuple<int, int, int> cases[] = {
        {obj::reward_enum::TYPE_RUBY, 0, popup_enums::POPUP_REWARD_DETAIL},
        {obj::reward_enum::TYPE_STORY_NOTE, 3, popup_enums::POPUP_REWARD_DETAIL},
        {obj::reward_enum::TYPE_ITEM, item_enum::TYPE_GOLD_DOLL_1H, popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL},
        {obj::reward_enum::TYPE_EQUIPMENT, 200, popup_enums::POPUP_CROONG_HAMMER},
        {obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, 0, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE},
        {obj::reward_enum::TYPE_CUBE, 0, popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE},
    };
    for (const auto& [type, index, popup] : cases)
        EXPECT_TRUE(manager.show_detail_popup(type, index, 1) && did_open(popup)) << type;
    EXPECT_FALSE(manager.show_detail_popup(obj::reward_enum::TYPE_PET_CARD, 0, 1));
    EXPECT_FALSE(manager.show_detail_popup(obj::reward_enum::TYPE_REBIRTH_PIECE, 0, 1));
}

TEST(reward_record, keeps_its_four_fields_through_a_save_and_reads_a_damaged_one_as_the_rules_give) {
    // The extra object is there to show that it is not saved: the record loaded from this one has
    // none.
    obj::reward_data piece{obj::reward_enum::TYPE_EQUIPMENT, 12, 1, 0.25, engine::make<engine::object>()};
    obj::reward_data fresh{0, 0, 0, 0};
    ASSERT_TRUE(fresh.load(piece.save()));
    EXPECT_EQ(std::tuple(fresh.type(), fresh.index(), fresh.value(), fresh.ratio()),
              std::tuple(obj::reward_enum::TYPE_EQUIPMENT, 12, 1.0, 0.25));
    EXPECT_FALSE(fresh.additional_data());

    // An empty document is refused and changes nothing, so the fields and the extra object set
    // above are still there.
    EXPECT_FALSE(piece.load(engine::json{}));
    EXPECT_EQ(std::tuple(piece.type(), piece.index(), piece.ratio()),
              std::tuple(obj::reward_enum::TYPE_EQUIPMENT, 12, 0.25));
    EXPECT_TRUE(piece.additional_data());

    // Numbers may arrive as strings. Type 999 ends at TYPE_DECK_RANDOM, index "5" becomes 5, and
    // the absent value and ratio become NaN rather than 0.
    ASSERT_TRUE(fresh.load(*engine::json::parse(R"({"t": "999", "i": "5"})")));
    EXPECT_EQ(std::tuple(fresh.type(), fresh.index()), std::tuple(obj::reward_enum::TYPE_DECK_RANDOM, 5));
    EXPECT_TRUE(std::isnan(fresh.value()));
    EXPECT_TRUE(std::isnan(fresh.ratio()));
    // The same record is loaded again: type and index are absent here and become 0 instead of
    // keeping TYPE_DECK_RANDOM and 5.
    ASSERT_TRUE(fresh.load(*engine::json::parse(R"({"v": 3, "r": 1})")));
    EXPECT_EQ(std::tuple(fresh.type(), fresh.index(), fresh.value()), std::tuple(0, 0, 3.0));
}

} // namespace

} // namespace packbound
