/*
 * Checks how a shot travels from attacker to target and what it does on arrival. A shot is made
 * through bullet_manager, which either puts a flying object into the fight's bullet list or, with
 * no bullet type, lands the hit at once. The list is then driven by direct updates or by fight(),
 * and the outcome is read from the target's hit points, its recorded hits and the damage numbers.
 * Other cases hand a bullet record straight to attack() to look at poison, dodging and damage
 * types without any flight. The last ones check the damage spread and the bullet table on their
 * own.
 */
#include <numbers>
#include <set>
#include <utility>

#include "engine/vexel/asset_store.h"
#include "game/common_lib/image/image_manager.h"
#include "game/obj/bullet/bullet_enum.h"
#include "game/obj/bullet/logic/data/local_data.h"
#include "game/obj/unit/util/util_hurt.h"
#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

// Puts the hero straight below one dummy, with the hero idle so that the recorded hits come from
// the bullets fired here.
class shots : public fight_test {
protected:
    shots() {
        // The arrow is drawn from a plain picture, so a stand-alone atlas with one white texture
        // under the bullet's name is enough for it to be built.
        const auto atlas = engine::make<engine::texture_atlas>("ingame");
        atlas->add_texture("game/bullet/6", image_manager::getInstance().get_texture(embed_image_name::bg_white));
        game_manager::getInstance().asset_manager()->add_atlas("ingame", atlas);
        leader->set_idle();
        target = add_dummy();
        // Sharing the target's x makes the flight exactly vertical, and the distance of about 700
        // gives it a flight of about one second. The times used below rest on this gap.
        leader->set_position(target->x(), target->center_y() + 700 + leader->height());
    }

    // Fires a non-critical shot of 100 without a buff. The delay is the time the bullet waits
    // before it sets off; the result of make_bullet is not checked here, so a refusal shows up
    // only in the counts that follow.
    void fire(int in_bullet_type, double in_delay = 0) {
        bullet_manager::getInstance().make_bullet(leader, target, 100, false, buff_enum::TYPE_NONE, in_bullet_type,
                                                  leader->width() / 2, 0, -1, std::nullopt, in_delay, 0);
    }

    monster::monster* target;
};

TEST_F(shots, APictureWaitsThenFliesToWhereItsTargetStood) {
    fire(bullet_enum::TYPE_ARROW, 0.5);
    ASSERT_EQ(bullets->num_children(), 1);
    const auto* bullet = dynamic_cast<const engine::container*>(bullets->child_at(0));
    ASSERT_TRUE(bullet);
    EXPECT_DOUBLE_EQ(bullet->child_at(0)->rotation(), std::numbers::pi) << "straight up is half a turn";
    // Moving the target after the shot shows that the destination was fixed when the bullet was
    // made: the hit still lands, and on schedule.
    target->set_x(0);
    // The wait of 0.5 plus a flight of about 1 second ends near 1.5, so 1.45 falls just before the
    // arrival and the next 0.1 carries it past.
    fight(1.45);
    EXPECT_TRUE(target->is_max_hp());
    fight(0.1);
    EXPECT_EQ(hits_on(target), 1);
    EXPECT_EQ(bullets->num_children(), 0);
}

TEST_F(shots, OneArrivesEachFrameAndNoneHurtsTheDead) {
    fire(bullet_enum::TYPE_ARROW);
    fire(bullet_enum::TYPE_ARROW);
    // Two seconds are enough for both arrows to arrive, yet a single update takes just one off the
    // list.
    bullets->update(2);
    EXPECT_EQ(bullets->num_children(), 1);
    // The second bullet is still in the list when its target leaves the fight. It has to go
    // without adding a damage number, so the count stays at the one from the first hit.
    monsters->remove_item(target);
    fight(2);
    EXPECT_EQ(numbers.size(), 1U);
    EXPECT_EQ(bullets->num_children(), 0);
}

TEST_F(shots, AHitThatFiresMoreBulletsLeavesThemAllInFlight) {
    // A counter-attack that shoots at once fires from inside the hit.
    constexpr int VOLLEY = 40;
    // Without this flag each of the forty answering hits would fire forty more. The exchange
    // returns false on the first hit alone, so the volley is fired once.
    bool did_answer = false;
    bullets->add_event_listener(bullet_list::EVENT_HURT_TARGET, owner(), [&](const bullet_obj_data&) {
        if (std::exchange(did_answer, true)) return;
        for (int shot = 0; shot < VOLLEY; ++shot) fire(bullet_enum::TYPE_ARROW);
    });
    fire(bullet_enum::TYPE_ARROW);
    // The volley is added to the list while the list is in the middle of this update. One bullet
    // has gone and forty have joined, so 40 must remain.
    bullets->update(2);
    EXPECT_EQ(bullets->num_children(), VOLLEY) << "only the one that arrived has gone";
    // With one arrival per update the forty need at least forty frames, which is why this runs
    // through fight() and not through one long update.
    fight(2);
    EXPECT_EQ(hits_on(target), VOLLEY + 1);
    EXPECT_EQ(bullets->num_children(), 0);
    EXPECT_FALSE(bullets->update(0.1)) << "nothing is left in the list";
}

TEST_F(shots, AnEmptiedListFliesTheNextBulletAlone) {
    fire(bullet_enum::TYPE_ARROW);
    // Emptying the list must also drop whatever it remembers of the first arrow. The single hit at
    // the end belongs to the second one; two would mean that the first had survived the reset.
    EXPECT_TRUE(bullets->reset());
    EXPECT_EQ(bullets->num_children(), 0);
    EXPECT_FALSE(bullets->update(2)) << "nothing left in flight";
    fire(bullet_enum::TYPE_ARROW);
    EXPECT_TRUE(bullets->update(2));
    EXPECT_EQ(hits_on(target), 1);
    EXPECT_EQ(bullets->num_children(), 0);
}

TEST_F(shots, ABulletOnItsWayKeepsNoFighterAlive) {
    // The record is built by hand and stays in scope, so it would keep the target alive if it
    // owned it.
    const bullet_obj_data shot{leader, target, 100, false, buff_enum::TYPE_NONE, -1, 0, 0, -1, std::nullopt, 0, 0};
    monsters->remove_item(target);
    // The target is looked up again only after a collection, since leaving the monster list does
    // not by itself say when the object goes.
    engine::collect_objects();
    EXPECT_EQ(shot.target(), nullptr) << "the fallen target is gone, not held by the bullet";
    EXPECT_EQ(shot.from(), leader);
    // With one fighter gone the attack is refused and answers false.
    EXPECT_FALSE(bullet_manager::getInstance().attack(shot));
}

TEST_F(shots, ASkeletonHitsOnceAsItStarts) {
    fire(bullet_enum::TYPE_ICE);
    // One frame is enough for the hit, unlike the arrow's second of flight. The further second
    // shows that the end of the animation brings no second hit and takes the bullet off the list.
    step();
    EXPECT_EQ(hits_on(target), 1);
    fight(1);
    EXPECT_EQ(hits_on(target), 1);
    EXPECT_EQ(bullets->num_children(), 0);
}

TEST_F(shots, ADodgedPoisonBulletStillPoisons) {
    // A dodge ratio of 1 makes every hit miss, so full hit points together with a poison value
    // prove that the poison does not depend on the hit.
    target->stat().set_origin_dodge_ratio(1);
    bullet_manager::getInstance().attack(
        {leader, target, 105, false, buff_enum::TYPE_POISON, -1, 0, 0, -1, std::nullopt, 0, 0});
    EXPECT_TRUE(target->is_max_hp());
    // The poison is a tenth of the attack: 105 gives 10.5. An attack that does not divide evenly
    // shows that the fraction is kept.
    EXPECT_EQ(target->data().hurt_skill_dps(), 10.5);
}

TEST_F(shots, AKillingPoisonHitLeavesNoPoison) {
    monster::monster* weak = add_dummy(200, 1);
    bullet_manager::getInstance().attack(
        {leader, weak, 105, false, buff_enum::TYPE_POISON, -1, 0, 0, -1, std::nullopt, 0, 0});
    // The poison value means nothing unless the hit has killed, so a survivor ends the test here.
    ASSERT_TRUE(weak->is_dead());
    EXPECT_EQ(weak->data().hurt_skill_dps(), 0);
}

TEST_F(shots, ASpecialAttackerOrBulletOutranksACriticalHit) {
    struct example {
        int attacker; // a monster's index, -1 for the hero
        int bullet_type;
        int damage_type;
    };
    // Each row is fired as a critical hit, and only the hero's plain arrow shows as one. The
    // fourth row has both a special attacker and a special bullet: the same attacker with an arrow
    // gives BOMB, with the ball BOMB_SMALL, so the bullet decides before the attacker.
    const example examples[] = {
        {-1, bullet_enum::TYPE_ARROW, unit_enum::DAMAGE_TYPE_CRITICAL},
        {-1, bullet_enum::TYPE_MARTIN_BALL_OLD, unit_enum::DAMAGE_TYPE_BOMB_SMALL},
        {monster_enum::INDEX_MARTIN_MINI, bullet_enum::TYPE_ARROW, unit_enum::DAMAGE_TYPE_BOMB},
        {monster_enum::INDEX_MARTIN_MINI, bullet_enum::TYPE_MARTIN_BALL, unit_enum::DAMAGE_TYPE_BOMB_SMALL},
        {monster_enum::INDEX_MARTIN_BOMB, bullet_enum::TYPE_ARROW, unit_enum::DAMAGE_TYPE_BOMB_BIG},
        {monster_enum::INDEX_PET_GUN_BEAR, bullet_enum::TYPE_ARROW, unit_enum::DAMAGE_TYPE_ATTACK_GUN},
    };
    for (const example& row : examples) {
        unit::unit* from = row.attacker < 0 ? static_cast<unit::unit*>(leader) : add_monster(row.attacker, 100);
        // The numbers are cleared for each row, so that the last one belongs to this shot and the
        // check below catches a shot that gave none.
        numbers.clear();
        bullet_manager::getInstance().attack(
            {from, target, 100, true, buff_enum::TYPE_NONE, row.bullet_type, 0, 0, -1, std::nullopt, 0, 0});
        ASSERT_FALSE(numbers.empty()) << row.attacker;
        EXPECT_EQ(numbers.back().damage_type, row.damage_type) << row.attacker << " firing " << row.bullet_type;
    }
}

TEST_F(shots, ABulletNeedsAnAttackAndBothFightersAndEveryListenerHearsTheOneRecord) {
    auto& maker = bullet_manager::getInstance();
    // A second owner lets the same callback be registered twice, so one bullet should be heard two
    // times.
    const auto other = engine::make<engine::object>();
    std::vector<const bullet_obj_data*> heard;
    // Only the address is kept. The record may be gone once make_bullet returns, so the pointers
    // are compared and not read.
    const auto hear = [&heard](const bullet_obj_data& in_data) { heard.push_back(&in_data); };
    maker.add_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner(), hear);
    maker.add_event_listener(bullet_manager::EVENT_MAKE_BULLET, other.get(), hear);
    const auto make = [&maker](unit::unit* in_from, unit::unit* in_target, int in_attack) {
        return maker.make_bullet(in_from, in_target, in_attack, false, buff_enum::TYPE_NONE, -1, 0, 0, -1, std::nullopt,
                                 0, 0);
    };
    EXPECT_FALSE(make(leader, target, 0));
    EXPECT_FALSE(make(nullptr, target, 100));
    EXPECT_FALSE(make(leader, nullptr, 100));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(make(leader, target, 1));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(hits_on(target), 1) << "with no bullet to fly, the hit lands before the call returns";
    // The manager is shared and outlives this test, while the callback refers to a local vector.
    // Both owners have to be taken off before that vector goes.
    maker.remove_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner());
    maker.remove_event_listener(bullet_manager::EVENT_MAKE_BULLET, other.get());
}

// Each bound of the spread is rounded on its own, so a tiny attack cannot spread at all.
TEST_F(shots, TheDamageSpreadsFivePercentEitherWayBetweenRoundedBounds) {
    const util_hurt& hurt = util_hurt::getInstance();
    EXPECT_EQ(hurt.calc_random_damage(0), 0);
    EXPECT_EQ(hurt.calc_random_damage(1), 1);
    // For an attack of 1 the bounds 0.95 and 1.05 both round to 1. For 100 they are 95 and 105,
    // and 400 rolls make it very unlikely that either end is missed.
    std::set<int> seen;
    for (int roll = 0; roll < 400; ++roll) seen.insert(hurt.calc_random_damage(100));
    EXPECT_EQ(*seen.begin(), 95);
    EXPECT_EQ(*seen.rbegin(), 105);
}

TEST_F(shots, APictureIsNamedByItsIndexAndASkeletonByItsFile) {
    const auto& table = bullet_table::getInstance();
    // An index without a row gives null, so callers have to check before they read the row.
    EXPECT_FALSE(table.get_data_using_index(36));
    const bullet_data* stone = table.get_data_using_index(bullet_enum::TYPE_STONE);
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->filename(), "7");
    EXPECT_EQ(stone->file_path(), "");
    const bullet_data* ice = table.get_data_using_index(bullet_enum::TYPE_ICE);
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->filename(), "bullet_ice");
    EXPECT_EQ(ice->file_path(), "kinemo/bullet/bullet_ice");
}

} // namespace
} // namespace packbound::obj
