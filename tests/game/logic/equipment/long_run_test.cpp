/*
 * Plays 5000 random moves on the "mid" profile, from buying and wearing to selling and
 * reinforcing, and checks after each one that the belongings still agree with each other. The
 * fixture draws the moves and checks price and goods around a purchase or a reinforcement; the
 * test drives the loop. At each 250th step it restarts the game and compares the state with the
 * one taken just before.
 */
#include <random>

#include "game/conf.h"
#include "game/logic/blacksmith/blacksmith_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/ui/common/pick_by_kind.h"
#include "tests/support/gear_test.h"
#include "tools/drive/profiles.h"

namespace packbound::testing_gear {

namespace {

// A player who does anything to any piece, including what the screens would never offer; only the blacksmith's
// rules, which leave the wearers to their screens, are given pieces that nobody wears.
class long_run : public gear_test {
protected:
    int below(int in_bound) { return static_cast<int>(random_() % in_bound); }
    // Runs from -1 to 88, so the calls also meet an index below zero and places that may hold
    // nothing.
    int any_index() { return below(90) - 1; }
    // A worn piece becomes -1 instead of being drawn again, so what takes this index must cope
    // with -1.
    int any_unworn_index() {
        const int index = any_index();
        return gear().is_equipped(index) ? -1 : index;
    }
    // Needs at least one pet, since below(0) would take a remainder by zero.
    int any_pet() { return pets().data()[below(pets().data_length())]->index(); }
    static int places() { return logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(); }

    void go_online() {
        log_in();
        conf::use_server(false); // spares the server the spending reports
    }

    // A purchase either gives its goods for a price or changes nothing.
    static void purchase(int in_goods, const std::function<int()>& in_buy) {
        // Gold and ruby are added up, so one check serves purchases in either currency.
        const double money = purse().gold() + purse().ruby();
        const int before = places();
        const bool did_buy = in_buy() == enums::BUY_OK;
        EXPECT_EQ(places() - before, did_buy ? in_goods : 0);
        EXPECT_EQ(purse().gold() + purse().ruby() < money, did_buy);
    }

    void reinforce() {
        const double gold = purse().gold();
        const int before = places();
        const bool did_try = logic::blacksmith::reinforcement::reinforcement_manager::getInstance().reinforcement(
            piece_at(any_index()), piece_at(any_unworn_index()), false, false);
        // The return value tells whether a try was made: a try must take exactly one place and
        // some gold, a refusal neither.
        EXPECT_EQ(before - places(), did_try ? 1 : 0);
        EXPECT_EQ(purse().gold() < gold, did_try);
    }

    void act() {
        auto& mover = logic::warehouse::warehouse_manager::getInstance();
        constexpr int PAID_KINDS[] = {equipment_enum::GRADE_TYPE_NORMAL, equipment_enum::GRADE_TYPE_PREMIUM,
                                      equipment_enum::GRADE_TYPE_PREMIUM_61};
        const int index = any_index();
        const int slot = below(5);
        // Draws 0 to 15. A doubled label gives its move two chances in sixteen, and default is
        // left with 15 alone, the step that brings in money.
        switch (below(16)) {
        case 0:
        case 1: purchase(1, [&] { return packbound::ui::pick_equipment_paid(PAID_KINDS[below(3)], slot); }); break;
        case 2: purchase(10, [&] { return gear().pick_normal_multi(slot + below(8)); }); break;
        case 3: purchase(1, [&] { return packbound::ui::pick_cube_paid(below(8)); }); break;
        case 4: gear().set_equip(slot, UNIT_TYPE_HERO, 0, index, true, false); break;
        case 5:
        case 6:
            gear().set_equip(equipment_enum::TYPE_ACCESSORY + slot % 2, UNIT_TYPE_PET, any_pet(), index, true, false);
            break;
        case 7: gear().set_equip_pvp(slot, UNIT_TYPE_HERO, 0, index, false); break;
        // The remainder keeps its sign in C++, so -1 stays -1 while 88 becomes 4.
        case 8: cubes().set_equip(any_pet(), index % 12, true, false); break;
        case 9: mover.move_to_warehouse(index); break;
        case 10: mover.move_to_equipment(index % 12); break;
        case 11: gear().sell(index, true, true, true, true, true); break;
        case 12: cubes().sell(index % 24, true, true, true, true, true); break;
        case 13: reinforce(); break;
        case 14: logic::blacksmith::blacksmith_manager::getInstance().disassemble({any_unworn_index()}); break;
        default:
            if (below(2) == 0)
                purse().gold_add(60000, "");
            else
                purse().ruby_add(150, "");
        }
    }

private:
    std::mt19937 random_{5};
};

TEST_F(long_run, belongings_stay_consistent_and_every_change_is_saved) {
    ASSERT_TRUE(drive::write_profile("mid"));
    go_online();
    for (int step = 1; step <= 5000; ++step) {
        act();
        ASSERT_EQ(find_inconsistency(), "") << "step " << step;
        ASSERT_LE(places(), 150);
        if (step % 250 != 0) continue;
        // Taken before the restart and compared before go_online(), so that logging in cannot
        // cause or cover a difference.
        const engine::json before = whole_state();
        restart();
        const engine::json after = whole_state();
        for (const auto& [key, saved] : before.members())
            ASSERT_EQ(after[key].dump(), saved.dump()) << key << " at step " << step;
        go_online();
    }
}

} // namespace

} // namespace packbound::testing_gear
