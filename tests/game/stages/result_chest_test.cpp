/*
 * Checks how the scenery of a cleared stage is built, shown and hidden: the picture strip with its
 * reward chest, the gateway arch with its angel, and the field layers that hold them. Pieces are
 * built on joining the screen, while pictures come in over the following frames, so the tests call
 * run before they look for the chest or a completion report. The pictures stack in order and the
 * chest follows the last; the ground reports only when strip and gateway are both in.
 */
#include "engine/runtime/log.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/stages/game/result_scene/gateway_scene.h"
#include "game/stages/game/result_scene/result_scene.h"
#include "game/stages/game/scene/field_layers.h"
#include "tests/support/game_test.h"
#include "tests/support/own_assets.h"

namespace packbound::stages {
namespace {

class result_chest : public game_test {
protected:
    result_scene* make_strip() {
        result_scene* const strip =
            game_manager::getInstance().vexel_root()->add_child(engine::make<result_scene>(true));
        strip->set_y(600);
        return strip;
    }
    void count_opens(reward_box& in_box) {
        in_box.add_event_listener(reward_box::EVENT_OPEN, &in_box, [this] { ++opens; });
    }
    // Counts over the whole test, so the second opening reads as 2, not 1.
    int opens = 0;
};

TEST_F(result_chest, comes_after_the_pictures_above_them_and_keeps_its_own_size) {
    result_scene* const strip = make_strip();
    EXPECT_EQ(strip->reward_box(), nullptr) << "the pictures are not in yet";
    run(0.5);
    reward_box* const box = strip->reward_box();
    ASSERT_NE(box, nullptr);
    // Children are drawn in order, so being last puts the chest above the pictures.
    EXPECT_EQ(strip->child_at(strip->num_children() - 1), box);
    EXPECT_EQ(box->width(), 120);
    EXPECT_EQ(box->height(), 98);

    const engine::ref<deco_reward_box> skeleton = engine::make<deco_reward_box>();
    EXPECT_NE(skeleton->armature_set(), nullptr) << "the chest's skeleton starts reading as it is made";
}

TEST_F(result_chest, opens_once_by_itself_or_at_a_touch_and_again_only_once_shown_again) {
    result_scene* const strip = make_strip();
    run(0.5);
    reward_box& box = *strip->reward_box();
    count_opens(box);
    strip->show(600);
    strip->set_visible_reward_box(true);
    // The chest opens by itself about three seconds after it is shown: not yet at 2.9 s, once by
    // 3.1 s, and not again in the 4 s that follow.
    run(2.9);
    EXPECT_EQ(opens, 0);
    run(0.2);
    EXPECT_EQ(opens, 1);
    run(4);
    EXPECT_EQ(opens, 1);

    // Showing it again arms it once more. The first tap comes 1 s in, ahead of the timer, and the
    // 3 s after the second tap run past the moment when the timer would have opened it.
    strip->set_visible_reward_box(true);
    run(1);
    // A tap needs screen coordinates, and the chest's own are relative to the strip.
    const engine::point middle = box.global_bounds().center();
    tap(middle.x, middle.y);
    EXPECT_EQ(opens, 2);
    tap(middle.x, middle.y);
    run(3);
    EXPECT_EQ(opens, 2) << "neither a second touch nor the timer opens it again";
}

// The blood difficulty's clearing is the bridge's, and its lowest picture is the first to come.
TEST_F(result_chest, the_blood_difficulty_strip_shows_the_bridge_clearing_from_the_bottom_up) {
    using namespace logic::stage_data::stage_data_enum;
    auto& progress = logic::stage_data::stage_data_manager::getInstance();
    // The other levels are cleared before the blood level is chosen, and the test stops if
    // current_level_set refuses it.
    for (const int level : {LEVEL_NORMAL, LEVEL_HARD, LEVEL_VERY_HARD}) progress.clear_challenge_stage(level, 100);
    for (const auto& [level, folder] :
         {std::pair{LEVEL_BLOOD, "infinite_bridge/revival/"}, {LEVEL_NORMAL, "result/"}}) {
        // The level is set before each strip is made, because it decides the folder the pictures
        // come from.
        ASSERT_TRUE(progress.current_level_set(level, false));
        result_scene* const strip = make_strip();
        run(0.5);
        // Three pictures and the chest: child 0 is 1.jpg, child 1 is 2.jpg and child 2 is 3.jpg.
        ASSERT_EQ(strip->num_children(), 4) << folder;
        for (int at = 0; at < 3; ++at) {
            const auto* const picture = dynamic_cast<const engine::image*>(strip->child_at(at));
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->get_texture()->name().ends_with(std::string(folder) + std::to_string(at + 1) + ".jpg"))
                << picture->get_texture()->name();
        }
        strip->dispose();
    }
}

// A strip with a picture missing keeps the one it has, makes no chest and never says it is in.
TEST_F(result_chest, a_missing_picture_ends_the_strip_unreported_and_without_a_chest) {
    const own_assets assets(data_dir);
    // The pictures come one after another, so a gap at the second ends the load there: the chest,
    // which waits for all three, is not made.
    assets.remove("images/full_img/result/2.jpg");
    result_scene* const strip = make_strip();
    int reports = 0;
    strip->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, strip, [&reports] { ++reports; });
    run(1);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(strip->reward_box(), nullptr);
    EXPECT_EQ(strip->num_children(), 1) << "the first picture stays, the third is never asked for";
    engine::clear_problems();
}

// The field resets its ground as soon as it is built, before the strip's pictures and chest are in.
TEST_F(result_chest, a_reset_of_the_ground_hides_the_strip_and_gateway_whether_or_not_the_chest_is_in) {
    const engine::ref<bg_scene> made = engine::make<bg_scene>(nullptr);
    int told = 0;
    made->add_event_listener(bg_scene::EVENT_COMPLETE_LOAD, made.get(), [&told] { ++told; });
    bg_scene* const ground = game_manager::getInstance().vexel_root()->add_child(made.get());
    ASSERT_EQ(ground->result_scene()->reward_box(), nullptr);
    // Reset has to work while the chest is still null, and again below after the strip was shown.
    EXPECT_TRUE(ground->reset());
    EXPECT_FALSE(ground->result_scene()->visible());
    EXPECT_FALSE(ground->gateway_scene()->visible());

    run(0.5);
    ASSERT_EQ(told, 1) << "once the strip and the gateway are both in";
    ground->result_scene()->show(0);
    EXPECT_TRUE(ground->reset());
    EXPECT_FALSE(ground->result_scene()->visible());
}

TEST_F(result_chest, the_gateway_and_its_angel_load_only_once_they_join_the_screen) {
    const engine::ref<gateway_scene> arch = engine::make<gateway_scene>();
    int reports = 0;
    arch->add_event_listener(gateway_scene::EVENT_COMPLETE_LOAD, arch.get(), [&reports] { ++reports; });
    // The same half second that is enough on the screen brings no report here, as loading has not
    // started.
    run(0.5);
    EXPECT_EQ(reports, 0);

    game_manager::getInstance().vexel_root()->add_child(arch.get());
    EXPECT_EQ(reports, 0) << "the angel is in at once, the arch's picture is not";
    run(0.5);
    EXPECT_EQ(reports, 1);
    const auto* const piece = dynamic_cast<engine::container*>(arch->child_at(0));
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->num_children(), 3) << "the picture, then the two torches";
    EXPECT_NE(dynamic_cast<engine::image*>(piece->child_at(0)), nullptr) << "the picture lies under the torches";
}

TEST_F(result_chest, the_field_layers_make_their_pieces_in_order_once_they_join_the_screen) {
    engine::container* const screen = game_manager::getInstance().vexel_root();
    // Refs keep the layers alive while they are off the screen, before they are first added and,
    // for the last one, between removal and return.
    const engine::ref<bg_scene> ground = engine::make<bg_scene>(nullptr);
    const engine::ref<deco_btm_scene> under = engine::make<deco_btm_scene>();
    const engine::ref<deco_scene> above = engine::make<deco_scene>();
    EXPECT_EQ(ground->num_children(), 0);
    EXPECT_EQ(under->skill_bg_effect(), nullptr);
    EXPECT_EQ(above->door(), nullptr);
    EXPECT_FALSE(ground->reset()) << "nothing to reset before the build";

    // The casts give the three layers one common type, which the braced list needs.
    for (engine::sprite* const layer :
         {static_cast<engine::sprite*>(ground.get()), static_cast<engine::sprite*>(under.get()),
          static_cast<engine::sprite*>(above.get())})
        screen->add_child(layer);
    ASSERT_EQ(ground->num_children(), 3);
    EXPECT_EQ(ground->child_at(0), ground->bg());
    EXPECT_EQ(ground->child_at(1), ground->result_scene());
    EXPECT_EQ(ground->child_at(2), ground->gateway_scene());
    EXPECT_EQ(under->child_at(0), under->skill_bg_effect());
    ASSERT_EQ(above->num_children(), 3);
    EXPECT_EQ(above->child_at(0), above->door());
    EXPECT_EQ(above->child_at(1), above->wall_list());
    EXPECT_EQ(above->child_at(2), above->shadow_list());
    EXPECT_FALSE(above->door()->visible());

    above->remove_from_parent();
    screen->add_child(above.get());
    EXPECT_EQ(above->num_children(), 3) << "built once";
}

} // namespace
} // namespace packbound::stages
