#include "engine/runtime/files.h"
#include "engine/vexel/render/pixel_sheet.h"
#include "engine/vexel/window/window.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/stages/boss_dungeon/scene/scenes.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "game/stages/game/bg/bg_boss_stage.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/result_scene/result_scene.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/deco_scene.h"
#include "game/stages/pvp_hero/bg/bg.h"
#include "tests/support/game_test.h"
#include "tests/support/ground_steps.h"
#include "tests/support/test_strip.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace packbound::stages {
namespace {

constexpr int TALL_SCREEN = 1707;

/// Renders the grounds on a tall screen and looks along every edge of their large pictures for a step.
class ground_seams : public game_test {
protected:
    ground_seams() { device.screen_height = TALL_SCREEN; }

    template <class Ground, class... Args> Ground* add(Args... in_args) {
        Ground* const ground = game_manager::getInstance().vexel_root()->add_child(engine::make<Ground>(in_args...));
        run(0.5);
        return ground;
    }

    /// What steps the edges of the ground's pictures show as it stands now; empty where it meets itself everywhere.
    std::string steps_of(engine::display_object* in_ground, const std::string& in_name) {
        if (!window_) {
            std::string error;
            window_ = engine::window::open(
                {.width = device.screen_width, .height = device.screen_height, .offscreen = true}, error);
            if (!window_) throw std::runtime_error(error);
        }
        return ground_steps([this] { return window_->capture(*screen); }, {in_ground}, in_name);
    }

private:
    std::unique_ptr<engine::window> window_;
};

// Uneven steps, so that the copies stand at many phases of the scroll, their wraps among them.
constexpr double STEP = 97.7;
constexpr int PHASES = 14;

// A picture that repeats every 1024 units is 3 taller, and its copies overlap there: its last rows, laid over its
// first rows and over those of the pictures it takes turns with in a loop, must leave them as they are.
TEST_F(ground_seams, the_rows_that_repeating_pictures_lay_over_each_other_show_the_same) {
    const auto pixels = [](const std::string& in_path, int& out_width, int& out_height, double& out_ppu) {
        const auto file = engine::read_file(engine::asset_path("images/" + in_path));
        EXPECT_TRUE(file) << in_path;
        const auto header = file ? engine::picture_header::read(*file) : std::nullopt;
        if (!header) return std::vector<std::uint8_t>{};
        out_width = header->width;
        out_height = header->height;
        out_ppu = header->width / header->size.x;
        std::vector<std::uint8_t> scratch;
        const engine::pixel_sheet sheet(*header, *file, in_path);
        const std::uint8_t* const rgba = sheet.pixels(scratch);
        return std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(header->width) * header->height * 4);
    };
    // Each loop's pictures, and the units after which each repeats; the dungeons' are drawn taller.
    std::vector<std::pair<std::vector<std::string>, double>> loops;
    for (int region = 1; region <= 10; ++region)
        loops.push_back({{"full_img/game/" + std::to_string(region) + ".jpg"}, 1024});
    for (int dungeon = 0; dungeon <= 5; ++dungeon)
        loops.push_back({{"full_img/dungeon/" + std::to_string(dungeon) + ".jpg"}, 1068});
    for (const char* const one :
         {"full_img/game/blood/bg_btm.jpg", "full_img/infinite_bridge/bg.png", "full_img/infinite_bridge/bg_btm.jpg"})
        loops.push_back({{one}, 1024});
    for (const std::string folder : {"full_img/boss_dungeon/", "full_img/fire_mountain/"})
        loops.push_back({{folder + "1.jpg", folder + "2.jpg", folder + "3.jpg"}, 1024});
    for (const auto& [loop, repeat] : loops)
        for (const std::string& upper : loop)
            for (const std::string& lower : loop) {
                int width = 0, height = 0, lower_width = 0, lower_height = 0;
                double ppu = 0, lower_ppu = 0;
                const std::vector<std::uint8_t> a = pixels(upper, width, height, ppu);
                const std::vector<std::uint8_t> b = pixels(lower, lower_width, lower_height, lower_ppu);
                ASSERT_FALSE(a.empty() || b.empty());
                ASSERT_EQ(width, lower_width);
                const int period = static_cast<int>(std::lround(repeat * ppu)), rows = height - period;
                ASSERT_GT(rows, 0) << upper;
                // By bands of 16 units, so that one wall or one glow is not averaged away.
                const int band = static_cast<int>(std::lround(16 * ppu));
                for (int x0 = 0; x0 < width; x0 += band) {
                    double sum = 0;
                    int count = 0;
                    // The upper picture's last rows laid over the lower one's first rows (the pixels are
                    // premultiplied) must leave them as they were: the same where opaque, clear where they are not.
                    for (int row = 0; row < rows; ++row)
                        for (int x = x0; x < std::min(x0 + band, width); ++x) {
                            const std::size_t at = (static_cast<std::size_t>(row) * width + x) * 4;
                            const std::size_t over = at + static_cast<std::size_t>(period) * width * 4;
                            for (int channel = 0; channel < 4; ++channel, ++count)
                                sum += std::abs(a[over + channel] + b[at + channel] * (255.0 - a[over + 3]) / 255 -
                                                b[at + channel]);
                        }
                    EXPECT_LE(sum / count, 3) << upper << " over " << lower << " at x " << x0 / ppu;
                }
            }
}

TEST_F(ground_seams, every_scrolling_ground_meets_itself_at_every_phase_of_its_scroll) {
    std::vector<std::string> pictures;
    for (int region = 1; region <= 10; ++region) pictures.push_back("full_img/game/" + std::to_string(region) + ".jpg");
    for (int dungeon = 0; dungeon <= 5; ++dungeon)
        pictures.push_back("full_img/dungeon/" + std::to_string(dungeon) + ".jpg");
    for (const std::string& picture : pictures) {
        auto* const strip = add<test_strip>(true);
        strip->set_picture(picture);
        run(0.5);
        ASSERT_GT(strip->img_height(), 0) << picture;
        strip->reset_pos();
        for (int phase = 0; phase < PHASES; ++phase, strip->move(STEP)) EXPECT_EQ(steps_of(strip, picture), "");
        strip->dispose();
    }
}

// The three copies of a ground are one picture read once: they draw from one texture.
TEST_F(ground_seams, the_copies_of_a_ground_share_one_texture) {
    auto* const strip = add<test_strip>(true);
    strip->set_picture("full_img/dungeon/1.jpg");
    run(0.5);
    ASSERT_EQ(strip->num_children(), 3);
    const auto* const first = dynamic_cast<const engine::image*>(strip->child_at(0));
    ASSERT_NE(first, nullptr);
    for (int at = 1; at < 3; ++at)
        EXPECT_EQ(dynamic_cast<const engine::image*>(strip->child_at(at))->get_texture(), first->get_texture()) << at;
}

// A bridge lies over what flows beneath it, which scrolls at its own pace: each is looked at without the other.
// The team walks over the region's ground, which keeps to whole units; the blood bridge and its river keep the
// fractions of their steps.
TEST_F(ground_seams, a_walked_ground_rounds_each_step_half_up_and_a_bridge_keeps_its_fractions) {
    const engine::ref<bg_list_abstract> field = make_bg_list(false);
    const engine::ref<bg_list_abstract> blood = make_bg_list(true);
    for (bg_list_abstract* const list : {field.get(), blood.get()}) {
        game_manager::getInstance().vexel_root()->add_child(list);
        list->init();
    }
    field->set_bg(1);
    run(0.5);
    struct step_case {
        double step, field_moves, blood_moves;
    };
    const step_case cases[] = {{0.5, 1, 0.5}, {0.49, 0, 0.49}, {6.67, 7, 6.67}, {2.5, 3, 2.5}};
    for (const step_case& one : cases) {
        SCOPED_TRACE(one.step);
        field->reset(0);
        blood->reset(0);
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
    game_manager::getInstance().vexel_root()->add_child(blood.get());
    blood->init();
    run(0.5);
    auto* const sky = add<infinite_bridge::bg_list>();
    for (engine::container* const ground : std::initializer_list<engine::container*>{blood.get(), sky}) {
        blood->set_visible(ground == blood.get());
        sky->set_visible(ground == sky);
        ASSERT_GE(ground->num_children(), 2);
        engine::display_object* const beneath = ground->child_at(0);
        engine::display_object* const bridge = ground->child_at(1);
        blood->reset(0);
        sky->reset(0);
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
        auto* const loop = add<boss_dungeon::bg::bg>(nullptr, folder);
        ASSERT_TRUE(loop->reset_pos(0)) << folder;
        // Three pictures and more: every picture comes round to the top at least once.
        for (int phase = 0; phase < 4 * PHASES; ++phase, loop->move(STEP)) EXPECT_EQ(steps_of(loop, folder), "");
        loop->dispose();
    }
}

TEST_F(ground_seams, the_vault_and_the_arena_meet_where_their_two_pictures_are_stacked) {
    std::vector<std::pair<engine::sprite*, std::string>> backdrops = {{add<cube_dungeon::bg::bg>(), "the vault"},
                                                                      {add<pvp_hero::bg::bg>(), "the arena"}};
    for (const auto& [backdrop, name] : backdrops) backdrop->set_visible(false);
    for (const auto& [backdrop, name] : backdrops) {
        ASSERT_EQ(backdrop->num_children(), 2) << name;
        backdrop->set_visible(true);
        EXPECT_EQ(steps_of(backdrop, name), "");
        backdrop->set_visible(false);
    }
}

// The clearings and rooms that scroll in at the end of a stage: wherever they stand, their pictures meet.
TEST_F(ground_seams, the_clearings_and_the_boss_room_meet_where_their_pictures_are_stacked) {
    using namespace logic::stage_data::stage_data_enum;
    auto& progress = logic::stage_data::stage_data_manager::getInstance();
    // A strip made without its chest holds its three pictures once they are in.
    const auto strip_is_in = [](const engine::sprite* in_strip) { return in_strip->num_children() == 3; };
    std::vector<std::pair<engine::sprite*, std::function<bool(const engine::sprite*)>>> rooms = {
        {add<result_scene>(false), strip_is_in}};
    // The blood difficulty's clearing, which the strip takes as the difficulty stands when it is made.
    for (const int level : {LEVEL_NORMAL, LEVEL_HARD, LEVEL_VERY_HARD}) progress.clear_challenge_stage(level, 100);
    ASSERT_TRUE(progress.current_level_set(LEVEL_BLOOD, false));
    rooms.emplace_back(add<result_scene>(false), strip_is_in);
    ASSERT_TRUE(progress.current_level_set(LEVEL_NORMAL, false));
    // The bridge's room keeps no loaded flag: its three pictures are its children once they are in.
    rooms.emplace_back(add<infinite_bridge::result_scene::result_scene>(), strip_is_in);
    // The boss room's owners only hear of its load: it is in once its torches stand over its two pictures.
    rooms.emplace_back(add<bg_boss_stage>(),
                       [](const engine::sprite* in_room) { return in_room->num_children() == 4; });
    for (const auto& [room, is_in] : rooms) room->set_visible(false);
    for (const auto& [room, is_in] : rooms) {
        ASSERT_TRUE(is_in(room));
        room->set_visible(true);
        for (const double y : {-900.0, -300.0, 300.0, 900.0}) {
            room->set_y(y);
            EXPECT_EQ(steps_of(room, "a room at " + std::to_string(y)), "");
        }
        room->set_visible(false);
    }
}

// The top picture comes first and the lower one hangs from its foot, 3 units up; the torches stand above both.
TEST_F(ground_seams, the_boss_room_lays_its_top_picture_first_and_the_lower_one_under_it) {
    bg_boss_stage* const room = add<bg_boss_stage>();
    ASSERT_EQ(room->num_children(), 4);
    const engine::display_object* const top = room->child_at(0);
    const engine::display_object* const lower = room->child_at(1);
    EXPECT_EQ(top->y(), 0);
    EXPECT_EQ(top->height(), 765);
    EXPECT_EQ(lower->height(), 762);
    EXPECT_EQ(lower->y(), top->height() - 3);
}

// The field listens only once it has made the room: the room still tells it, once, and lights no torch before that.
TEST_F(ground_seams, the_boss_room_tells_an_owner_that_listens_after_making_it_once) {
    const engine::ref<bg_boss_stage> room = engine::make<bg_boss_stage>();
    const engine::ref<engine::sprite> owner = engine::make<engine::sprite>();
    int reports = 0;
    room->add_event_listener(bg_boss_stage::EVENT_COMPLETE_LOAD, owner.get(), [&] {
        EXPECT_TRUE(room->set_visible_torch(false)) << "the torches stand when it tells";
        ++reports;
    });
    EXPECT_FALSE(room->visible());
    game_manager::getInstance().vexel_root()->add_child(room.get());
    run(1);
    run(1);
    EXPECT_EQ(reports, 1);
    room->remove_event_listener(bg_boss_stage::EVENT_COMPLETE_LOAD, owner.get());
}

TEST_F(ground_seams, a_disposed_boss_room_lets_its_torches_go) {
    bg_boss_stage* const room = add<bg_boss_stage>();
    ASSERT_TRUE(room->set_visible_torch(true));
    room->dispose();
    EXPECT_FALSE(room->set_visible_torch(true));
}

} // namespace
} // namespace packbound::stages
