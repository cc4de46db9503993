#include "engine/vexel/image.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/conf.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/dungeon/intro/intro_list.h"
#include "game/stages/dungeon/scene/bg_scene.h"
#include "game/stages/dungeon/scene/deco_scene.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/deco_scene.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/scenery_probe.h"
#include "tests/support/test_strip.h"

namespace packbound::stages {
namespace {

class bridge_scenery : public game_test {
protected:
    template <class Widget, class... Args> Widget* add(Args... in_args) {
        return game_manager::getInstance().vexel_root()->add_child(engine::make<Widget>(in_args...));
    }
    /// The bridge's own atlas.
    engine::ref<engine::texture_atlas> bridge_atlas() { return loaded_atlas("ingame/infinite_bridge/infinite_bridge"); }
};

TEST_F(bridge_scenery, the_hud_builds_its_widgets_when_it_first_joins_the_screen) {
    const engine::ref<infinite_bridge::ui_scene> hud = engine::make<infinite_bridge::ui_scene>(nullptr);
    EXPECT_FALSE(hud->skill());
    EXPECT_FALSE(hud->reset());
    hud->set_visible_ui(true);
    game_manager::getInstance().vexel_root()->add_child(hud.get());
    ASSERT_TRUE(hud->skill() && hud->rebirth_icon() && hud->title());
    EXPECT_TRUE(hud->reset());
}

TEST_F(bridge_scenery, the_background_and_the_clouds_build_when_they_first_join_the_screen) {
    const engine::ref<infinite_bridge::bg_scene> ground = engine::make<infinite_bridge::bg_scene>();
    const engine::ref<infinite_bridge::deco_top_scene> sky = engine::make<infinite_bridge::deco_top_scene>(nullptr);
    EXPECT_FALSE(ground->bg() || ground->result_scene() || ground->gateway_scene());
    EXPECT_FALSE(ground->reset());
    EXPECT_FALSE(sky->cloud());
    game_manager::getInstance().vexel_root()->add_child(ground.get());
    game_manager::getInstance().vexel_root()->add_child(sky.get());
    ASSERT_TRUE(ground->bg() && ground->result_scene() && ground->gateway_scene());
    EXPECT_TRUE(ground->reset());
    EXPECT_TRUE(sky->cloud());
}

// The dungeon's ground and the layer under its fighters do the same.
TEST_F(bridge_scenery, the_dungeon_s_ground_and_skill_layer_build_when_they_first_join_the_screen) {
    logic::dungeon::dungeon_manager::getInstance().dungeon_index = 1;
    const engine::ref<dungeon::bg_scene> ground = engine::make<dungeon::bg_scene>();
    const engine::ref<dungeon::deco_btm_scene> under = engine::make<dungeon::deco_btm_scene>();
    EXPECT_FALSE(ground->bg() || ground->bg_boss_stage() || ground->gateway_scene());
    EXPECT_FALSE(ground->reset());
    EXPECT_FALSE(under->skill_bg_effect());
    game_manager::getInstance().vexel_root()->add_child(ground.get());
    game_manager::getInstance().vexel_root()->add_child(under.get());
    EXPECT_TRUE(ground->bg() && ground->bg_boss_stage() && ground->gateway_scene());
    EXPECT_TRUE(under->skill_bg_effect());
    // Before its picture is in, the ground neither moves nor says that it did.
    const dungeon::bg& copies = *dungeon::scenery_probe::ground(*ground->bg());
    const double waiting_y = copies.y();
    EXPECT_FALSE(ground->bg()->move(10));
    EXPECT_EQ(copies.y(), waiting_y);
    // The ground and the entrance read the chosen dungeon as they are built, and tell their lists once it is in.
    const engine::ref<dungeon::intro_list> entrance = engine::make<dungeon::intro_list>();
    int told = 0;
    for (stages::scenery_layer* const list :
         std::initializer_list<stages::scenery_layer*>{entrance.get(), ground->bg()})
        list->add_event_listener(stages::scenery_layer::EVENT_COMPLETE_LOAD, owner(), [&] { ++told; });
    game_manager::getInstance().vexel_root()->add_child(entrance.get());
    run(0.5);
    EXPECT_TRUE(dungeon::scenery_probe::is_loaded(*dungeon::scenery_probe::entrance(*entrance)));
    EXPECT_GT(ground->bg()->img_height(), 0) << "the picture of dungeon 1";
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(ground->bg()->move(10));
    EXPECT_EQ(copies.y(), waiting_y + 10);
    // The entrance's copies hang down from the top one, each of the next two overlapping the one above by 3.
    const dungeon::intro_dungeon& hanging = *dungeon::scenery_probe::entrance(*entrance);
    const double height = dungeon::scenery_probe::img_height(hanging);
    ASSERT_GT(height, 0);
    std::vector<double> tops;
    for (const auto& child : hanging.children())
        if (const auto* const copy = dynamic_cast<const engine::image*>(child.get())) tops.push_back(copy->y());
    EXPECT_EQ(tops, (std::vector<double>{0, height - 3, 2 * height - 3}));
}

// The entrance asks for its picture as it is made; one already in memory is told once the list can be heard.
TEST_F(bridge_scenery, the_dungeon_s_entrance_is_heard_when_its_picture_was_in_memory) {
    logic::dungeon::dungeon_manager::getInstance().dungeon_index = 1;
    file_loader::getInstance().load_img(img_path("full_img/dungeon/1.jpg"),
                                        {owner(), [](const std::string&, engine::texture*) {}}, nullptr, false);
    run(0.5);
    const engine::ref<dungeon::intro_list> entrance = engine::make<dungeon::intro_list>();
    int told = 0;
    entrance->add_event_listener(stages::scenery_layer::EVENT_COMPLETE_LOAD, owner(), [&] { ++told; });
    game_manager::getInstance().vexel_root()->add_child(entrance.get());
    run(0.5);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(dungeon::scenery_probe::is_loaded(*dungeon::scenery_probe::entrance(*entrance)));
}

// A dungeon picture that cannot be read is not answered: neither list tells that it is in, and neither places or
// moves anything.
TEST_F(bridge_scenery, the_dungeon_s_ground_and_entrance_wait_for_a_picture_that_cannot_be_read) {
    logic::dungeon::dungeon_manager::getInstance().dungeon_index = 9999;
    const engine::ref<dungeon::bg_scene> ground = engine::make<dungeon::bg_scene>();
    const engine::ref<dungeon::intro_list> entrance = engine::make<dungeon::intro_list>();
    game_manager::getInstance().vexel_root()->add_child(entrance.get());
    game_manager::getInstance().vexel_root()->add_child(ground.get());
    int told = 0;
    for (stages::scenery_layer* const list :
         std::initializer_list<stages::scenery_layer*>{entrance.get(), ground->bg()})
        list->add_event_listener(stages::scenery_layer::EVENT_COMPLETE_LOAD, owner(), [&] { ++told; });
    run(0.5);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(dungeon::scenery_probe::is_loaded(*dungeon::scenery_probe::entrance(*entrance)));
    EXPECT_FALSE(entrance->move(10));
    EXPECT_FALSE(ground->bg()->reset(0));
    EXPECT_FALSE(ground->bg()->move(10));
    EXPECT_EQ(ground->bg()->img_height(), 0);
}

// A cloud moves and is then tested before the next one moves: one that has left goes 100 past the row's rightmost
// edge as it stands then, and a cloud whose right edge is at 0 has left, one at 0.5 not.
TEST_F(bridge_scenery, a_cloud_that_has_left_goes_behind_the_row_as_it_stands_when_it_is_tested) {
    const engine::ref<engine::texture_atlas> atlas = bridge_atlas();
    ASSERT_TRUE(atlas);
    infinite_bridge::cloud_list* const clouds = add<infinite_bridge::cloud_list>(atlas.get());
    // The first row drifts 10 units a second.
    auto* const row = dynamic_cast<engine::container*>(clouds->children().front().get());
    ASSERT_TRUE(row);
    std::vector<engine::image*> puffs;
    for (const auto& child : row->children())
        if (auto* const puff = dynamic_cast<engine::image*>(child.get())) puffs.push_back(puff);
    ASSERT_EQ(puffs.size(), 5u);
    puffs[0]->set_x(10 - puffs[0]->width());
    puffs[1]->set_x(10.5 - puffs[1]->width());
    puffs[2]->set_x(100);
    puffs[3]->set_x(300);
    puffs[4]->set_x(900 - puffs[4]->width());
    ASSERT_TRUE(clouds->update(1));
    EXPECT_DOUBLE_EQ(puffs[0]->x(), 1000) << "behind the last cloud, which had not moved yet";
    EXPECT_DOUBLE_EQ(puffs[1]->x() + puffs[1]->width(), 0.5);
    EXPECT_DOUBLE_EQ(puffs[4]->x() + puffs[4]->width(), 890);
}

// The clouds lie over the field: a touch on one goes on to what lies beneath.
TEST_F(bridge_scenery, a_touch_on_a_cloud_falls_through_to_what_lies_beneath) {
    const engine::ref<engine::texture_atlas> atlas = bridge_atlas();
    ASSERT_TRUE(atlas);
    engine::container* const root = game_manager::getInstance().vexel_root();
    engine::image* const beneath = root->add_child(engine::make<engine::quad>(enums::WIDTH(), enums::HEIGHT()));
    beneath->set_touchable(true);
    infinite_bridge::cloud_list* const clouds = add<infinite_bridge::cloud_list>(atlas.get());
    auto* const row = dynamic_cast<engine::container*>(clouds->children().front().get());
    ASSERT_TRUE(row && !row->children().empty());
    const engine::display_object* const puff = row->children().front().get();
    const engine::point on_cloud{puff->x() + puff->width() / 2, row->y()};
    EXPECT_EQ(root->hit_test(on_cloud), beneath);
}

// Each picture tells it is in from the loader's answer itself, laid out by then; so the list, when both pictures
// are in memory already, has heard of both before it has finished joining the screen.
TEST_F(bridge_scenery, the_bridge_and_the_sky_tell_they_are_in_as_their_pictures_arrive) {
    for (const char* path : {"full_img/infinite_bridge/bg.png", "full_img/infinite_bridge/bg_btm.jpg"})
        file_loader::getInstance().load_img(img_path(path), {owner(), [](const std::string&, engine::texture*) {}},
                                            nullptr, false);
    run(0.5);
    const engine::ref<infinite_bridge::bg_list> ground = engine::make<infinite_bridge::bg_list>();
    int reports = 0;
    ground->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    game_manager::getInstance().vexel_root()->add_child(ground.get());
    EXPECT_EQ(reports, 1);
    run(0.5);
    EXPECT_EQ(reports, 1);
}

// A bridge picture that cannot be read is not answered: no copies, no "event_loaded", and the list does not tell
// that the background is in.
TEST_F(bridge_scenery, the_bridge_and_the_sky_wait_for_a_picture_that_cannot_be_read) {
    const std::string base = conf::cdnurl();
    conf::cdnurl(base + "absent/");
    const engine::ref<infinite_bridge::bg_list> ground = engine::make<infinite_bridge::bg_list>();
    int reports = 0;
    ground->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    game_manager::getInstance().vexel_root()->add_child(ground.get());
    run(0.5);
    conf::cdnurl(base);
    EXPECT_EQ(reports, 0);
    for (const auto& child : ground->children()) {
        const auto* const strip = dynamic_cast<const engine::container*>(child.get());
        ASSERT_TRUE(strip);
        EXPECT_TRUE(strip->children().empty());
    }
}

// The bridge's copies stand at 0, 3 - h and 3 - 2h, and it tells that it is in by "event_loaded" alone; let go, it
// holds nothing.
TEST_F(bridge_scenery, the_bridge_stacks_its_copies_upward_and_tells_it_is_in_by_its_own_event) {
    const engine::ref<infinite_bridge::bg::bg> bridge = engine::make<infinite_bridge::bg::bg>();
    std::vector<std::string> heard;
    bridge->add_event_listener(infinite_bridge::bg::bg::EVENT_LOADED, owner(), [&] { heard.push_back("loaded"); });
    bridge->add_event_listener(scenery_layer::EVENT_COMPLETE_LOAD, owner(), [&] { heard.push_back("complete"); });
    run(0.5);
    EXPECT_TRUE(heard.empty()) << "nothing is asked for off the screen";
    game_manager::getInstance().vexel_root()->add_child(bridge.get());
    run(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    const double height = bridge->img_height();
    ASSERT_GT(height, 0);
    EXPECT_EQ(height, std::floor(height));
    std::vector<double> tops;
    for (const auto& child : bridge->children())
        if (const auto* const copy = dynamic_cast<const engine::image*>(child.get())) tops.push_back(copy->y());
    EXPECT_EQ(tops, (std::vector<double>{0, 3 - height, 3 - 2 * height}));
    bridge->dispose();
    EXPECT_EQ(bridge->img_height(), 0);
    EXPECT_TRUE(bridge->children().empty());
}

TEST_F(bridge_scenery, the_strip_wraps_by_one_picture_and_drops_what_passed_the_bottom) {
    test_strip* const strip = add<test_strip>();
    strip->set_picture("full_img/infinite_bridge/bg_btm.jpg");
    run(0.5);
    const double height = strip->img_height();
    ASSERT_GT(height, 0);
    const double start = enums::HEIGHT() - height;
    strip->reset_pos();
    ASSERT_DOUBLE_EQ(strip->y(), start);

    struct step_case {
        double step;
        double lands;
    };
    // From the start: short of the bottom it moves on; at the bottom or past it, it is back at the start.
    const step_case cases[] = {
        {10, start + 10}, {height - 1, start + height - 1}, {height, start}, {height + 7, start}};
    for (const step_case& one : cases) {
        SCOPED_TRACE(one.step);
        strip->reset_pos();
        strip->move(one.step);
        EXPECT_DOUBLE_EQ(strip->y(), one.lands);
    }

    // Steady steps: each wrap loses its overshoot, so a wrap takes a whole number of steps.
    constexpr double STEP = 100;
    const int steps_per_wrap = static_cast<int>(std::ceil(height / STEP));
    strip->reset_pos();
    int wraps = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        const double before = strip->y();
        strip->move(STEP);
        if (strip->y() >= before) continue;
        ++wraps;
        EXPECT_DOUBLE_EQ(strip->y(), start);
        EXPECT_EQ(frame % steps_per_wrap, 0) << "wrap " << wraps;
    }
    EXPECT_EQ(wraps, 300 / steps_per_wrap);
}

// A strip let go stops hearing the loader: a picture that lands later makes nothing and tells nothing.
TEST_F(bridge_scenery, a_disposed_strip_forgets_its_picture_and_hears_no_late_answer) {
    const engine::ref<test_strip> strip = engine::make<test_strip>();
    strip->set_picture("full_img/infinite_bridge/bg_btm.jpg");
    run(0.5);
    ASSERT_GT(strip->img_height(), 0);
    int reports = 0;
    strip->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, owner(), [&] { ++reports; });
    strip->set_picture("full_img/infinite_bridge/bg.png");
    strip->dispose();
    EXPECT_DOUBLE_EQ(strip->img_height(), 0);
    run(0.5);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(strip->children().empty());
}

TEST_F(bridge_scenery, the_rebirth_sign_darkens_as_it_fades_and_a_show_brings_it_back_whole) {
    int loads = 0;
    const engine::ref<infinite_bridge::rebirth_icon> icon = engine::make<infinite_bridge::rebirth_icon>();
    icon->add_event_listener(infinite_bridge::rebirth_icon::EVENT_LOADED, owner(), [&] { ++loads; });
    run(0.5);
    EXPECT_EQ(loads, 0) << "nothing is loaded off the screen";
    EXPECT_FALSE(icon->filter());
    game_manager::getInstance().vexel_root()->add_child(icon.get());
    run(0.5);
    EXPECT_EQ(loads, 1);
    icon->show();
    ASSERT_TRUE(icon->visible());
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);
    ASSERT_TRUE(icon->filter());
    EXPECT_DOUBLE_EQ(icon->filter()->brightness, 0);

    icon->hide_ani();
    run(0.5);
    ASSERT_TRUE(icon->filter());
    // Darker as it grows clearer, the two in step.
    EXPECT_LT(icon->alpha(), 0.9);
    EXPECT_GT(icon->alpha(), 0.1);
    EXPECT_DOUBLE_EQ(icon->filter()->brightness, icon->alpha() - 1);
    EXPECT_DOUBLE_EQ(icon->bright(), icon->filter()->brightness);
    EXPECT_TRUE(icon->visible());
    run(0.6);
    EXPECT_FALSE(icon->visible()) << "hidden once black and clear";

    // A show halfway through a fade stops it: the sign stays whole.
    icon->show();
    icon->hide_ani();
    run(0.3);
    icon->show();
    run(1);
    EXPECT_TRUE(icon->visible());
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);
    EXPECT_DOUBLE_EQ(icon->filter()->brightness, 0);
}

// The hall stays on screen while the rebirth's pictures load, and then wears them where its own stood.
TEST_F(bridge_scenery, the_hall_keeps_its_pictures_until_the_rebirth_s_are_in_and_swaps_them_in_place) {
    auto* const room = add<infinite_bridge::result_scene::result_scene>();
    run(0.5);
    ASSERT_EQ(room->children().size(), 3u);
    const auto shown = [&] {
        std::vector<std::pair<engine::texture*, double>> faces;
        for (const auto& child : room->children())
            if (auto* const picture = dynamic_cast<engine::image*>(child.get()))
                faces.emplace_back(picture->get_texture(), picture->y());
        return faces;
    };
    const auto before = shown();
    ASSERT_EQ(before.size(), 3u);
    std::vector<engine::weak<engine::texture>> own_faces;
    for (const auto& [face, y] : before) own_faces.emplace_back(face);
    int answers = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REBIRTH_BG_LOADED, owner(), [&] { ++answers; });

    room->set_rebirth();
    EXPECT_EQ(shown(), before) << "nothing changes before all three are in";
    run(0.5);
    ASSERT_EQ(answers, 1);
    const auto after = shown();
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t at = 0; at < after.size(); ++at) {
        EXPECT_NE(after[at].first, before[at].first) << at;
        EXPECT_DOUBLE_EQ(after[at].second, before[at].second) << at;
        EXPECT_FALSE(own_faces[at].get()) << "the hall's own picture " << at << " is freed";
    }

    room->set_rebirth();
    EXPECT_EQ(answers, 2) << "pictures already in answer at once";
    EXPECT_EQ(shown(), after);
}

// A room let go while the rebirth's pictures load hears none of them and tells nothing.
TEST_F(bridge_scenery, a_hall_let_go_during_the_rebirth_s_load_hears_no_late_picture) {
    auto* const room = add<infinite_bridge::result_scene::result_scene>();
    run(0.5);
    ASSERT_EQ(room->children().size(), 3u);
    int answers = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REBIRTH_BG_LOADED, owner(), [&] { ++answers; });
    room->set_rebirth();
    ASSERT_EQ(answers, 0) << "the rebirth's pictures are read, not in memory yet";
    room->dispose();
    run(0.5);
    EXPECT_EQ(answers, 0);
}

} // namespace
} // namespace packbound::stages
