#include "engine/vexel/window/window.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/boss_dungeon/scene/bridge.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/ground_steps.h"

#include <memory>
#include <stdexcept>

namespace packbound::stages {
namespace {

constexpr int TALL_SCREEN = 1707;

/// Renders the grounds on a tall screen and looks along every edge of their large pictures for a step.
class ground_seams : public game_test {
protected:
    ground_seams() { device.screen_height = TALL_SCREEN; }

    template <class Ground, class... Args> Ground* add(Args... in_args) {
        Ground* const ground = game_manager::getInstance().vexel_root->add_child(engine::make<Ground>(in_args...));
        run(0.5);
        return ground;
    }

    /// What steps the edges of the ground's pictures show as it stands now; empty where it meets itself everywhere.
    std::string steps_of(const engine::display_object* in_ground, const std::string& in_name) {
        if (!window_) {
            std::string error;
            window_ = engine::window::open(
                {.width = device.screen_width, .height = device.screen_height, .offscreen = true}, error);
            if (!window_) throw std::runtime_error(error);
        }
        return ground_steps(window_->capture(*screen), in_ground, in_name);
    }

private:
    std::unique_ptr<engine::window> window_;
};

// Uneven steps, so that the copies stand at many phases of the scroll, their wraps among them.
constexpr double STEP = 97.7;
constexpr int PHASES = 14;

TEST_F(ground_seams, every_scrolling_ground_meets_itself_at_every_phase_of_its_scroll) {
    std::vector<std::string> pictures;
    for (int region = 1; region <= 10; ++region) pictures.push_back("full_img/game/" + std::to_string(region) + ".jpg");
    for (int dungeon = 0; dungeon <= 5; ++dungeon)
        pictures.push_back("full_img/dungeon/" + std::to_string(dungeon) + ".jpg");
    for (const std::string& picture : pictures) {
        auto* const strip = add<scrolling_strip>(true);
        strip->set_picture(picture);
        run(0.5);
        ASSERT_GT(strip->img_height(), 0) << picture;
        strip->reset_pos();
        for (int phase = 0; phase < PHASES; ++phase, strip->move(STEP)) EXPECT_EQ(steps_of(strip, picture), "");
        strip->dispose();
    }
}

// A bridge lies over what flows beneath it, which scrolls at its own pace: each is looked at without the other.
// The team walks over the region's ground, which keeps to whole units; the blood bridge and its river keep the
// fractions of their steps.
TEST_F(ground_seams, a_walked_ground_rounds_each_step_half_up_and_a_bridge_keeps_its_fractions) {
    const engine::ref<bg_list_abstract> field = make_bg_list(false);
    const engine::ref<bg_list_abstract> blood = make_bg_list(true);
    for (bg_list_abstract* const list : {field.get(), blood.get()})
        game_manager::getInstance().vexel_root->add_child(list);
    field->set_bg(1);
    run(0.5);
    struct step_case {
        double step, field_moves, blood_moves;
    };
    const step_case cases[] = {{0.5, 1, 0.5}, {0.49, 0, 0.49}, {6.67, 7, 6.67}, {2.5, 3, 2.5}};
    for (const step_case& one : cases) {
        SCOPED_TRACE(one.step);
        field->reset();
        blood->reset();
        engine::display_object* const ground = field->child_at(0);
        engine::display_object* const bridge = blood->child_at(1);
        const double ground_from = ground->y(), bridge_from = bridge->y();
        field->move(one.step);
        blood->move(one.step);
        EXPECT_DOUBLE_EQ(ground->y() - ground_from, one.field_moves);
        EXPECT_NEAR(bridge->y() - bridge_from, one.blood_moves, 1e-9);
    }
}

TEST_F(ground_seams, the_bridges_meet_themselves_and_what_flows_beneath_them) {
    const engine::ref<bg_list_abstract> blood = make_bg_list(true);
    game_manager::getInstance().vexel_root->add_child(blood.get());
    run(0.5);
    auto* const sky = add<infinite_bridge::bg_scene>();
    for (engine::container* const ground : std::initializer_list<engine::container*>{blood.get(), sky}) {
        blood->set_visible(ground == blood.get());
        sky->set_visible(ground == sky);
        ASSERT_GE(ground->num_children(), 2);
        engine::display_object* const beneath = ground->child_at(0);
        engine::display_object* const bridge = ground->child_at(1);
        blood->reset();
        sky->reset();
        for (int phase = 0; phase < PHASES; ++phase) {
            bridge->set_visible(false);
            EXPECT_EQ(steps_of(beneath, "beneath the bridge"), "");
            bridge->set_visible(true);
            beneath->set_visible(false);
            EXPECT_EQ(steps_of(bridge, "the bridge"), "");
            beneath->set_visible(true);
            blood->move(STEP);
            blood->move_btm(1.7);
            sky->move(STEP);
            sky->move_btm(1.7);
        }
    }
}

TEST_F(ground_seams, the_ten_act_bridges_meet_at_each_turn_of_their_loop) {
    for (const std::string folder : {"full_img/boss_dungeon/", "full_img/fire_mountain/"}) {
        auto* const loop = add<boss_dungeon::bridge>(folder);
        ASSERT_TRUE(loop->reset_pos(0)) << folder;
        // Three pictures and more: every picture comes round to the top at least once.
        for (int phase = 0; phase < 4 * PHASES; ++phase, loop->move(STEP)) EXPECT_EQ(steps_of(loop, folder), "");
        loop->dispose();
    }
}

TEST_F(ground_seams, the_vault_and_the_arena_meet_where_their_two_pictures_are_stacked) {
    for (const std::string folder : {"full_img/cube_dungeon/", "full_img/pvp_hero/"}) {
        auto* const backdrop = add<stacked_backdrop>(folder);
        ASSERT_TRUE(backdrop->is_loaded()) << folder;
        EXPECT_EQ(steps_of(backdrop, folder), "");
        backdrop->dispose();
    }
}

} // namespace
} // namespace packbound::stages
