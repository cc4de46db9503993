/*
 * Exercises buying, equipping, rating and saving skills through the singletons that hold them.
 * Owned skills sit behind owned(), equipped ones on the hero and gold in user_data, while
 * manager() changes them. restart() stands between a change and its check where the change must
 * have been saved. did_open() also forgets the popup it reports, so its place among the calls
 * matters.
 */
#include "tests/support/loadout_test.h"

#include <array>

#include "game/logic/enums.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/data/save_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace packbound {

namespace unit_enum = obj::unit_enum;
using logic::skill::skill_enum;
using logic::skill::skill_manager;
using logic::skill::info::skill_info_manager;
using logic::user::user_data;
using skill_table = logic::skill::data::local_data;

namespace {

class skills : public loadout_test {
protected:
    static skill_manager& manager() { return skill_manager::getInstance(); }
    static skill_info_manager& owned() { return skill_info_manager::getInstance(); }
    static int buy(int in_index) { return manager().buy(skill_table::getInstance().get_data_using_index(in_index)); }
    static std::array<int, 3> slots() {
        return {hero().get_skill_index(0), hero().get_skill_index(1), hero().get_skill_index(2)};
    }
};

TEST_F(skills, buying_checks_level_and_price_and_pays_once) {
    auto& purse = user_data::getInstance();
    purse.gold_add(39999, "");
    // The level is checked before the price: 39999 gold is too little as well, yet the level is
    // the reason given.
    EXPECT_EQ(buy(skill_enum::INDEX_HEAL), enums::BUY_FAIL_REASON_ENABLE_LEVEL);
    hero().exp(unit_enum::MAX_EXP);
    EXPECT_EQ(buy(skill_enum::INDEX_HEAL), enums::BUY_FAIL_REASON_GOLD_SHORTAGE);
    EXPECT_EQ(buy(skill_enum::INDEX_FIREBALL), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
    // It shares its reason with a lack of gold but opens no popup.
    EXPECT_EQ(buy(skill_enum::INDEX_SHOCK), enums::BUY_FAIL_REASON_GOLD_SHORTAGE) << "not for sale";
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON));

    // From an empty purse this makes 39999 + 40001 = 80000, of which the price takes 40000; a
    // second charge after the restart would leave 0.
    purse.gold_add(40001, "");
    EXPECT_EQ(buy(skill_enum::INDEX_HEAL), enums::BUY_OK);
    EXPECT_TRUE(did_open(popup_enums::POPUP_REWARD_DETAIL_SKILL));
    restart();
    EXPECT_EQ(buy(skill_enum::INDEX_HEAL), enums::BUY_FAIL_REASON_ALREADY_BUY);
    EXPECT_EQ(user_data::getInstance().gold(), 40000);
}

TEST_F(skills, a_third_skill_replaces_the_second) {
    hero().exp(unit_enum::MAX_EXP);
    // Slot -1 leaves the choice to the manager: heal goes to the first slot, fireball to the
    // second, and shield then takes fireball's place. Heal is refused afterwards because it is
    // already equipped.
    for (const int index : {skill_enum::INDEX_HEAL, skill_enum::INDEX_FIREBALL, skill_enum::INDEX_SHIELD})
        EXPECT_TRUE(manager().set_equip(-1, 0, index, true, true, false));
    EXPECT_FALSE(manager().set_equip(-1, 0, skill_enum::INDEX_HEAL, true, true, false));
    restart();
    EXPECT_EQ(slots(), (std::array<int, 3>{skill_enum::INDEX_HEAL, skill_enum::INDEX_SHIELD, -1}));

    // Index -1 empties a slot. Emptying an empty one still succeeds, but without the notice.
    EXPECT_TRUE(manager().set_equip(skill_enum::SLOT_3, 0, -1, true, true, true));
    EXPECT_FALSE(did_open(popup_enums::POPUP_NOTICE)) << "the slot was empty";
    EXPECT_TRUE(manager().set_equip(skill_enum::SLOT_1, 0, -1, true, true, true));
    EXPECT_TRUE(did_open(popup_enums::POPUP_NOTICE));
}

TEST_F(skills, the_duel_has_one_slot) {
    hero().exp(unit_enum::MAX_EXP);
    EXPECT_FALSE(manager().set_equip_pvp(skill_enum::SLOT_2, 0, skill_enum::INDEX_HEAL, false, false));
    EXPECT_TRUE(manager().set_equip_pvp(skill_enum::SLOT_1, 0, skill_enum::INDEX_HEAL, false, false));
    EXPECT_EQ(hero().pvp_data().skill_index, skill_enum::INDEX_HEAL);
    // Clearing is accepted even for a slot that cannot hold a skill, and it empties the single
    // duel skill.
    EXPECT_TRUE(manager().set_equip_pvp(skill_enum::SLOT_2, 0, -1, false, false));
    EXPECT_EQ(hero().pvp_data().skill_index, -1);
}

TEST_F(skills, values_follow_the_table) {
    EXPECT_EQ(owned().get_need_mp(skill_enum::INDEX_HEAL, 0), -1);
    manager().take(skill_enum::INDEX_HEAL);
    EXPECT_EQ(owned().get_need_mp(skill_enum::INDEX_HEAL, 0.25), 37);
    EXPECT_EQ(owned().get_cooltime(skill_enum::INDEX_FIREBALL, 0.5), 7.5);
    // A cut of 0.5 leaves 7.5, but a full cut stops at 1 instead of reaching 0.
    EXPECT_EQ(owned().get_cooltime(skill_enum::INDEX_FIREBALL, 1), 1);
    // Fireball's 1.5 comes on top of a full 100 and reads 250, while heal's 0.2 reads as a plain
    // 20.
    EXPECT_EQ(manager().str_ratio(skill_enum::INDEX_FIREBALL, 1.5), "250");
    EXPECT_EQ(manager().str_ratio(skill_enum::INDEX_HEAL, 0.2), "20");
}

TEST_F(skills, an_unknown_skill_in_a_save_costs_none_of_the_others) {
    auto& save = logic::skill::data::save_data::getInstance();
    // The key names the skill, not the value beside it: "4" holds a bare 7 and still becomes skill
    // 4. The flags missing from "n_i" are written back as false.
    save.load_using_obj(parse(R"({"i":{"x":{},"777":{"i":777},"4":7,"10":{"i":10}},"n_i":{"n_a":true}})"));
    EXPECT_EQ(save.make_info(),
              parse(R"({"i":{"4":{"i":4},"10":{"i":10}},"n_i":{"n_a":true,"n_s":false,"n_c":false}})"));

    skill_table::getInstance().load_document(parse(R"([{"i":10}])"));
    save.load_using_obj(save.make_info());
    EXPECT_TRUE(owned().get_item(10)) << "it stands behind a skill that the table has lost";
    EXPECT_FALSE(owned().load_info(parse(R"({"4":{"i":4},"10":{"i":10}})"))) << "the lost skill is reported";
    EXPECT_TRUE(owned().get_item(10));
    EXPECT_TRUE(owned().load_info(parse(R"({"10":{"i":10}})")));
    EXPECT_FALSE(owned().load_info_from_server(parse("[0, 4, 10]"))) << "the server's list, likewise";
    EXPECT_TRUE(owned().get_item(10));
    EXPECT_FALSE(owned().get_item(0)) << "its first entry is no skill";

    EXPECT_TRUE(owned().load_info_from_server(parse("[0, 10]")));
    // The list with 10 alone was accepted and saved; this one is refused, so the restart brings
    // back 10.
    EXPECT_FALSE(owned().load_info_from_server(parse("[0, 4]")));
    restart();
    EXPECT_TRUE(owned().get_item(10)) << "a list with a lost skill is not saved over the whole one";
    EXPECT_FALSE(owned().get_item(4));
}

} // namespace

} // namespace packbound
