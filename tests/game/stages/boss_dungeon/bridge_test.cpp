#include "engine/runtime/log.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/boss_dungeon/scene/scenes.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/fire_mountain/scene/scenes.h"
#include "game/stages/fire_mountain/stage_fire_mountain.h"
#include "tests/support/field_layers.h"
#include "tests/support/game_test.h"

#include <type_traits>

namespace packbound::stages::boss_dungeon {
namespace {

using act_deco_scene_probe = scene::act_deco_scene;

class act_bridge : public game_test {
protected:
    bg::bg* add_bridge(const std::string& in_folder) {
        bg::bg* const made =
            game_manager::getInstance().vexel_root()->add_child(engine::make<bg::bg>(nullptr, in_folder));
        count_walks(made);
        return made;
    }
    void count_walks(engine::object* in_owner) {
        game_manager::getInstance().add_event_listener(game_enum::EVENT_MOVE_BRIDGE_END, in_owner,
                                                       [this] { ++walks_ended_; });
    }

    int walks_ended_ = 0;
};

TEST_F(act_bridge, without_its_pictures_it_still_loads_and_ends_each_walk_after_a_screen) {
    bg::bg* const bare = add_bridge("full_img/no_such_bridge/");
    // Until the load has ended a move does nothing, even without pictures.
    EXPECT_FALSE(bare->move(enums::HEIGHT() * 2));
    EXPECT_EQ(walks_ended_, 0);
    run(1);
    // A picture that does not come is left out, and reported.
    EXPECT_TRUE(static_cast<const bg::bg::stack*>(bare)->is_loaded());
    EXPECT_FALSE(engine::problems().empty());
    EXPECT_FALSE(bare->reset_pos(0));
    bare->move(enums::HEIGHT() - 1);
    EXPECT_EQ(walks_ended_, 0);
    bare->move(1);
    EXPECT_EQ(walks_ended_, 1);
    bare->move(enums::HEIGHT());
    EXPECT_EQ(walks_ended_, 2);
}

TEST_F(act_bridge, a_walk_ends_each_time_the_first_picture_comes_down_across_the_top) {
    // Each mode's bridge, whatever the order of its fields.
    using make_list = engine::ref<bg::bridge_list> (*)();
    const make_list makers[] = {
        [] { return engine::ref<bg::bridge_list>(engine::make<bg::bg_list>()); },
        [] { return engine::ref<bg::bridge_list>(engine::make<fire_mountain::bg::bg_list>()); }};
    for (const make_list make : makers) {
        walks_ended_ = 0;
        // The bridge tells its owner list, which tells the field, once, after its maker has returned.
        bg::bridge_list* const whole = game_manager::getInstance().vexel_root()->add_child(make());
        count_walks(whole);
        int told = 0;
        whole->add_event_listener(bg::bridge_list::EVENT_COMPLETE_LOAD, whole, [&told] { ++told; });
        EXPECT_EQ(told, 0);
        run(1);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(engine::problems(), std::vector<std::string>{});
        // Stacked with the first picture's top at the screen's top less a step, a step brings it across.
        ASSERT_TRUE(whole->reset(0));
        int moves = 0;
        while (walks_ended_ == 0 && moves++ < 10'000) whole->move(10);
        EXPECT_EQ(walks_ended_, 1);
        // Round the loop once more: one more walk.
        while (walks_ended_ == 1 && moves++ < 20'000) whole->move(10);
        EXPECT_EQ(walks_ended_, 2);
        whole->dispose();
    }
}

// Lets a test see the pictures in the order in which they were asked for.
struct bridge_probe : bg::bg {
    using bg::bg::bg;
    using bg::bg::stack::pictures;
};

TEST_F(act_bridge, the_first_picture_is_asked_for_first_and_stays_first) {
    auto* const strip = game_manager::getInstance().vexel_root()->add_child(
        engine::make<bridge_probe>(nullptr, std::string("full_img/boss_dungeon/")));
    run(1);
    ASSERT_EQ(strip->pictures().size(), 3U);
    std::vector<std::string> names;
    for (const auto& picture : strip->pictures()) names.push_back(picture->get_texture()->name());
    for (std::size_t at = 0; at < names.size(); ++at)
        EXPECT_TRUE(names[at].ends_with(std::to_string(at + 1) + ".jpg")) << names[at];
}

TEST_F(act_bridge, its_layers_build_when_they_join_the_field) {
    const engine::ref<scene::bg_scene> ground = engine::make<scene::bg_scene>();
    const engine::ref<scene::deco_btm_scene> under = engine::make<scene::deco_btm_scene>();
    int told = 0;
    join_field_layers(*ground, *under, told);
    EXPECT_NE(ground->bg(), nullptr);
    EXPECT_NE(under->skill_bg_effect(), nullptr);
    run(1);
    EXPECT_EQ(told, 1);
}

// The print waits for its layer: placed first, then loading, then hidden.
TEST_F(act_bridge, the_layer_places_the_magic_print_before_it_starts_loading_it) {
    EXPECT_EQ(engine::make<fire_mountain::deco::magic_print>()->armature_set(), nullptr);
    const engine::ref<act_deco_scene_probe> layers[] = {engine::make<scene::deco_scene>(nullptr),
                                                        engine::make<fire_mountain::scene::deco_scene>(nullptr)};
    for (const auto& layer : layers) {
        auto* const print = layer->magic_print();
        EXPECT_NE(print->armature_set(), nullptr);
        EXPECT_EQ(print->x(), (enums::WIDTH() - 216) / 2);
        EXPECT_FALSE(print->visible());
    }
}

// Whatever it is asked to show, the print shows its rest; once its fading has played it is gone.
TEST_F(act_bridge, the_magic_print_shows_at_rest_and_hides_at_the_end_of_its_fading) {
    const engine::ref<act_deco_scene_probe> layer = engine::make<fire_mountain::scene::deco_scene>(nullptr);
    game_manager::getInstance().vexel_root()->add_child(layer.get());
    run(1);
    auto* const print = layer->magic_print();
    print->show("hide");
    EXPECT_EQ(print->ani_name(), "normal");
    EXPECT_TRUE(print->visible());
    ASSERT_TRUE(print->ani_hide());
    EXPECT_EQ(print->ani_name(), "hide");
    for (int frame = 0; frame < 600 && print->visible(); ++frame) print->advanceTime(1.0 / 60);
    EXPECT_FALSE(print->visible());
    ASSERT_TRUE(print->ani_idle());
    EXPECT_EQ(print->ani_name(), "normal");
}

// The fire mountain's stage and layers are twins of the boss dungeon's over the shared ten-act pieces, not the boss
// dungeon's own classes: nothing that asks for the boss dungeon's stage or bridge takes the mountain's.
TEST(act_twins, the_fire_mountain_pieces_are_not_the_boss_dungeons) {
    namespace mountain = fire_mountain;
    static_assert(std::is_base_of_v<act_stage, mountain::stage_fire_mountain>);
    static_assert(!std::is_base_of_v<stage_boss_dungeon, mountain::stage_fire_mountain>);
    static_assert(!std::is_base_of_v<scene::bg_scene, mountain::scene::bg_scene>);
    static_assert(!std::is_base_of_v<scene::deco_btm_scene, mountain::scene::deco_btm_scene>);
    static_assert(!std::is_base_of_v<scene::deco_scene, mountain::scene::deco_scene>);
    static_assert(!std::is_base_of_v<bg::bg_list, mountain::bg::bg_list>);
    static_assert(!std::is_base_of_v<bg::bg, mountain::bg::bg>);
    static_assert(!std::is_base_of_v<deco::magic_print, mountain::deco::magic_print>);
    const engine::ref<stages::stage_ingame_abstract> mountain_stage = engine::make<mountain::stage_fire_mountain>();
    EXPECT_EQ(dynamic_cast<stage_boss_dungeon*>(mountain_stage.get()), nullptr);
    EXPECT_NE(as_act_stage(mountain_stage.get()), nullptr);
}

} // namespace
} // namespace packbound::stages::boss_dungeon
