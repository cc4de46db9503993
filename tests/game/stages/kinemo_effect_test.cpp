/*
 * Checks the layers that draw short-lived effects over the field: skeleton effects, sprite puffs,
 * gained-item icons, and damage and buff numbers. The tests put a layer or a number on the display
 * list, let frames pass and read the outcome from the children that are left. Time moves in two
 * ways: through run, and in one test through the shared world clock, stepped by hand to play
 * skeletons to their end. effect_scene gathers the families, builds them when it joins the screen
 * and refuses requests until then.
 */
#include "engine/kinemo/world_clock.h"
#include "engine/runtime/log.h"
#include "engine/vexel/texture.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/unit/unit_enum.h"
#include "game/stages/game/effect/buff_effect/buff_effect.h"
#include "game/stages/game/effect/damage_effect/damage_effect.h"
#include "game/stages/game/effect/effect_enum.h"
#include "game/stages/game/effect/floating_text.h"
#include "game/stages/game/effect/kinemo_effect/kinemo_effect.h"
#include "game/stages/game/effect/sprite_effect/sprite_effect.h"
#include "game/stages/game/scene/effect_scene.h"
#include "game/ui/vexel/decoration.h"
#include "tests/support/game_test.h"
#include "tests/support/own_assets.h"

namespace packbound::stages {
namespace {

using effect_enum = obj::effect_enum;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_MONSTER;

class kinemo_effect_test : public game_test {
protected:
    engine::sprite* root() { return game_manager::getInstance().vexel_root(); }
    // The root's child list keeps the layer alive; this pointer owns nothing and must not be used
    // once a test has disposed of the layer.
    kinemo_effect* layer = nullptr;

    void SetUp() override {
        game_test::SetUp();
        layer = root()->add_child(engine::make<kinemo_effect>().get());
    }
};

TEST_F(kinemo_effect_test, places_each_type_for_its_target_and_mirrors_a_bomb_that_a_monster_set_off) {
    struct row {
        unsigned type;
        int from;
        double x, y, scale_x, scale_y;
    };
    // The target stands at 400, 400 in each row, so the offsets can be read off: the small bomb
    // lands 40 left and 100 up, at 360, 300. The monster's berserker bomb sits 1800 lower than the
    // hero's (1342 against -458), and its scale_y of -1 turns it upwards from there.
    const row rows[] = {
        {effect_enum::TYPE_BOMB_BERSERKER, UNIT_TYPE_MONSTER, 338, 1342, 1, -1},
        {effect_enum::TYPE_BOMB_BERSERKER, UNIT_TYPE_HERO, 338, -458, 1, 1},
        {effect_enum::TYPE_BOMB_SMALL, -1, 360, 300, 0.6, 0.6},
        {effect_enum::TYPE_BOMB_BIG, -1, 270, 50, 2, 2},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.type);
        ASSERT_TRUE(layer->make(each.type, position{400, 400}, each.from));
        const engine::display_object* const made = layer->child_at(layer->num_children() - 1);
        EXPECT_EQ(std::tuple(made->x(), made->y()), std::tuple(each.x, each.y));
        EXPECT_EQ(std::tuple(made->scale_x(), made->scale_y()), std::tuple(each.scale_x, each.scale_y));
    }
    // This layer does not draw these types: it answers false and adds nothing. The count of four
    // below would show a stray child.
    for (const unsigned none :
         {effect_enum::TYPE_DEAD, effect_enum::TYPE_DAMAGE_STRING, effect_enum::TYPE_BUFF_STRING, 15u})
        EXPECT_FALSE(layer->make(none, position{400, 400}, -1)) << none;
    // A type that the layer does draw is refused too when it has no position to stand at.
    EXPECT_FALSE(layer->make(effect_enum::TYPE_ATTACK1, std::nullopt, -1));
    EXPECT_EQ(layer->num_children(), 4);
}

TEST_F(kinemo_effect_test, an_effect_leaves_at_the_end_of_its_play_and_the_layer_takes_the_rest_with_it) {
    ASSERT_TRUE(layer->make(effect_enum::TYPE_ATTACK1, position{100, 100}, -1));
    ASSERT_TRUE(layer->make(effect_enum::TYPE_ATTACK1, position{100, 100}, -1));
    run(0.2);
    // Each pass steps the world clock by a sixtieth of a second, up to 600 frames or ten seconds
    // of play. The loop ends early once both effects have removed themselves, so the check below
    // fails only if one never left.
    for (int frame = 0; frame < 600 && layer->num_children() > 0; ++frame) {
        engine::kinemo::world_clock::getInstance().advance_time(1.0 / 60);
        turn();
    }
    EXPECT_EQ(layer->num_children(), 0);

    ASSERT_TRUE(layer->make(effect_enum::TYPE_LEVEL_UP, position{100, 100}, -1));
    engine::display_object* const live = layer->child_at(0);
    EXPECT_FALSE(layer->remove_item(nullptr));
    layer->dispose();
    EXPECT_EQ(live->parent(), nullptr);
}

// A flare whose skeleton was read but holds nothing to build never loads: it waits, drawing nothing, until the layer
// goes.
TEST_F(kinemo_effect_test, a_pink_flare_whose_skeleton_never_builds_stays_empty_in_its_layer) {
    const own_assets assets(data_dir);
    assets.write("images/kinemo/skill/skill_pink_flare.dbswf", "not a skeleton");
    ASSERT_TRUE(layer->make(effect_enum::TYPE_PINK_FLARE, position{300, 300}, UNIT_TYPE_MONSTER));
    run(1);
    ASSERT_EQ(layer->num_children(), 1);
    const auto* const flare = dynamic_cast<const engine::container*>(layer->child_at(0));
    ASSERT_NE(flare, nullptr);
    const auto* const deco = dynamic_cast<const decoration*>(flare->child_at(0));
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->num_children(), 0) << "no armature was added";
    engine::clear_problems();
}

TEST_F(kinemo_effect_test, a_puff_plays_its_frames_out_on_real_time_and_then_leaves_its_layer) {
    auto* const puffs = root()->add_child(engine::make<sprite_effect>().get());
    const std::vector frames{engine::texture::from_color(1, 1), engine::texture::from_color(2, 2),
                             engine::texture::from_color(3, 3)};
    sprite_effect_data* const puff = puffs->add_child(engine::make<sprite_effect_data>(frames, puffs).get());
    // Three frames at 16 a second last 3 / 16 = 0.1875 s, so the puff is still in its layer after
    // 0.15 s and gone after 0.3 s.
    ASSERT_TRUE(puff->set_fps(16));
    run(0.15);
    EXPECT_EQ(puff->parent(), puffs);
    run(0.15);
    EXPECT_EQ(puffs->num_children(), 0);
}

TEST_F(kinemo_effect_test, the_effect_layer_builds_its_families_bottom_first_once_it_joins_the_screen) {
    // Held by a ref because the layer is off the screen at the start and again between its removal
    // and its return.
    engine::ref<effect_scene> effects = engine::make<effect_scene>();
    EXPECT_EQ(effects->num_children(), 0);
    EXPECT_FALSE(effects->make(effect_enum::TYPE_LEVEL_UP, position{100, 100}, -1, {}));

    root()->add_child(effects.get());
    ASSERT_EQ(effects->num_children(), 7);
    EXPECT_EQ(effects->child_at(0), effects->sprite_effect());
    EXPECT_EQ(effects->child_at(3), effects->gain_item_effect());
    EXPECT_TRUE(effects->make(effect_enum::TYPE_LEVEL_UP, position{100, 100}, -1, {}));
    // Joining a second time must not build the families again, or the layer would hold 14
    // children.
    effects->remove_from_parent();
    root()->add_child(effects.get());
    EXPECT_EQ(effects->num_children(), 7);
}

TEST_F(kinemo_effect_test, the_effect_layer_refuses_a_number_without_its_record) {
    effect_scene* const effects = root()->add_child(engine::make<effect_scene>().get());
    // Number effects take their content from the request, so an empty one is refused. A damage
    // record does not serve a buff either, and 99 belongs to no family.
    EXPECT_FALSE(effects->make(effect_enum::TYPE_DAMAGE_STRING, position{100, 100}, -1, {}));
    EXPECT_TRUE(
        effects->make(effect_enum::TYPE_DAMAGE_STRING, position{100, 100}, -1, effect_string_request{.damage = 5}));
    EXPECT_FALSE(
        effects->make(effect_enum::TYPE_BUFF_STRING, position{100, 100}, -1, effect_string_request{.damage = 5}));
    EXPECT_FALSE(effects->make(99, position{100, 100}, -1, {}));
}

TEST_F(kinemo_effect_test, a_gained_gold_icon_is_drawn_sixty_square_at_its_corner) {
    gain_item_effect* const icons = root()->add_child(engine::make<gain_item_effect>().get());
    ASSERT_TRUE(icons->make(obj::reward_enum::TYPE_GOLD, 10, 100, 200));
    ASSERT_EQ(icons->num_children(), 1);
    const auto* const item = dynamic_cast<const engine::container*>(icons->child_at(0));
    ASSERT_TRUE(item && item->num_children() > 0);
    // The icon's place is measured inside its item, so 0, 0 is the item's own corner and not the
    // 100, 200 given to make.
    const engine::display_object* const icon = item->child_at(0);
    EXPECT_EQ(std::tuple(icon->x(), icon->y(), icon->width(), icon->height()), std::tuple(0.0, 0.0, 60.0, 60.0));
}

// Scaling works about the object's origin, so the number has to shift as it grows to keep its
// middle still. Placed at 100, 200, its 200 by 60 box has its middle at 200, 230; at scale 2 the
// origin must stand at 0, 170.
TEST_F(kinemo_effect_test, a_damage_number_swells_and_settles_about_the_middle_of_its_box) {
    damage_string_effect* const number = screen->add_child(engine::make<damage_string_effect>(120, 0, 0).get());
    ASSERT_TRUE(number->set_pos(100, 200));
    const engine::point middle{damage_string_effect::WIDTH / 2, damage_string_effect::HEIGHT / 2};
    double largest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        run(1.0 / 60);
        SCOPED_TRACE(frame);
        // The peak may fall on any frame, so the largest scale is kept; after the 12 frames (0.2
        // s) the number must be back at scale 1.
        largest = std::max(largest, number->scale_x());
        const engine::point at = number->transform().apply(middle);
        EXPECT_NEAR(at.x, 200, 1e-6);
        EXPECT_NEAR(at.y, 230, 1e-6);
    }
    EXPECT_GT(largest, 2);
    EXPECT_DOUBLE_EQ(number->scale_x(), 1);
    EXPECT_EQ(std::pair(number->x(), number->y()), std::pair(100.0, 200.0));
}

TEST_F(kinemo_effect_test, a_floating_number_leaves_its_container_before_its_text_goes) {
    struct row {
        const char* what;
        bool (*make)(engine::container*);
    };
    const row rows[] = {
        {"damage",
         [](engine::container* in_root) {
             return in_root->add_child(engine::make<damage_effect>().get())
                 ->make(position{300, 300}, effect_string_request{.damage = 12});
         }},
        {"heal",
         [](engine::container* in_root) {
             return in_root->add_child(engine::make<buff_effect>().get())
                 ->make(position{300, 300}, buff_string_request{.value = 12, .color = 0xFFFF00, .size = 24});
         }},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(each.make(screen.get()));
        auto* const holder = dynamic_cast<engine::container*>(screen->child_at(screen->num_children() - 1));
        ASSERT_TRUE(holder && holder->num_children() == 1);
        auto* const number = dynamic_cast<engine::container*>(holder->child_at(0));
        ASSERT_TRUE(number && number->num_children() == 1);
        // Starts as true so that the test also fails if the text never leaves the stage and the
        // listener never runs.
        bool was_attached = true;
        // The parent is read inside the event, at the moment the text leaves; read after dispose,
        // it would not show which went first.
        number->child_at(0)->add_event_listener(engine::REMOVED_FROM_STAGE, holder,
                                                [&] { was_attached = number->parent() != nullptr; });
        number->dispose();
        EXPECT_FALSE(was_attached);
        EXPECT_EQ(holder->num_children(), 0);
    }
}

} // namespace
} // namespace packbound::stages
