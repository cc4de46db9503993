#include "engine/vexel/image.h"
#include "engine/vexel/window/window.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/boss_dungeon/scene/bridge.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "tests/support/game_test.h"

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace packbound::stages {
namespace {

constexpr int TALL_SCREEN = 1707;
// Columns are compared in bands this wide, so that a step in one wall or one glow is not averaged away.
constexpr int BAND = 16;
// Rows are compared this far apart, so that an edge that falls between two pixels is still measured whole.
constexpr int SPAN = 3;

/// Renders the grounds on a tall screen and looks along every edge of their large pictures for a step: a change
/// from the rows above the edge to the rows below it that the picture does not also show on either side of it.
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
        const engine::screenshot shot = window_->capture(*screen);
        std::ostringstream found;
        walk(in_ground, [&](const engine::image& in_picture) {
            const double top = in_picture.local_to_global({0, 0}).y;
            const double bottom = in_picture.local_to_global({0, in_picture.height()}).y;
            for (const double edge : {top, bottom}) {
                const int row = static_cast<int>(std::lround(edge));
                if (row < 2 * SPAN || row > shot.height - 2 * SPAN) continue;
                for (int x = 0; x < shot.width; x += BAND) {
                    const double across = change(shot, x, row - SPAN + 1, row + 1);
                    const double beside = std::max(change(shot, x, row - 2 * SPAN + 1, row - SPAN + 1),
                                                   change(shot, x, row + 1, row + SPAN + 1));
                    if (across <= 8 + 2 * beside) continue;
                    found << in_name << ": at y " << row << ", x " << x << " the rows change by " << across
                          << " where around they change by " << beside << "\n";
                    break;
                }
            }
        });
        return found.str();
    }

private:
    static void walk(const engine::display_object* in_node, const std::function<void(const engine::image&)>& in_visit) {
        if (!in_node->visible()) return;
        if (const auto* const picture = dynamic_cast<const engine::image*>(in_node)) {
            // Only the large pictures: side shadows and lights lie over the ground and have edges of their own.
            if (picture->width() >= 760) in_visit(*picture);
            return;
        }
        if (const engine::container* const parent = dynamic_cast<const engine::container*>(in_node))
            for (const engine::display_object* const child : parent->children()) walk(child, in_visit);
    }

    /// The mean difference, over a band of columns, between two rows, in levels of 255.
    static double change(const engine::screenshot& in_shot, int in_x, int in_row_a, int in_row_b) {
        double sum = 0;
        int count = 0;
        for (int x = in_x; x < std::min(in_x + BAND, in_shot.width); ++x) {
            const std::uint32_t a = in_shot.pixel(x, in_row_a), b = in_shot.pixel(x, in_row_b);
            for (const int shift : {0, 8, 16}) {
                sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
                ++count;
            }
        }
        return sum / count;
    }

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
